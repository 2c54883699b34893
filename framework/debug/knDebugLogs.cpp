/*
 * Appends log lines, stamped 0 while there is no game, and picks them out by category as pointers
 * into the store.
 */
#include "framework/debug/knDebugLogs.h"

#include "framework/core/knGame.h"

void knDebugLogs::Add(std::string category, std::string message) {
    _lines.push_back({knGame::Get ? knGame::Get->GetLogStamp() : 0, std::move(category), std::move(message)});
}

std::vector<const knDebugLogs::LogLine*> knDebugLogs::GetLogs(std::string_view category, int limit) const {
    std::vector<const LogLine*> lines;
    for (const LogLine& line : _lines) {
        // NO_LIMIT is -1, which no size equals, so the loop then runs to the end.
        if (std::ssize(lines) == limit)
            break;
        if (category.empty() || line.category == category)
            lines.push_back(&line);
    }
    return lines;
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The store behind knDebug::Log: every line since the start, or since the last Clear, in order of arrival.
class knDebugLogs {
public:
    struct LogLine {
        int stamp = 0;
        std::string category;
        std::string text;
    };

    static constexpr int NO_LIMIT = -1;

    void Add(std::string category, std::string message);
    void Clear() { _lines.clear(); }

    /// The oldest `limit` lines of a category, or of all when it is empty. Valid until the store changes.
    std::vector<const LogLine*> GetLogs(std::string_view category, int limit = NO_LIMIT) const;

    /// Options of the log viewer.
    bool AutoScroll = true;
    bool OnlyShowLatest = false;

private:
    std::vector<LogLine> _lines;
};

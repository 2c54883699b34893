/*
 * Reads and writes the tables of texts. FormatCsv quotes each cell, so that ReadCsv gets back
 * commas, quotes and line feeds unchanged.
 */
#include "tools/bake/Csv.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <utility>

namespace bake {

std::vector<CsvRow> ReadCsv(const std::string& path) {
    std::string text = ReadFile(path);
    if (const auto invalid = utf8::find_invalid(text.begin(), text.end()); invalid != text.end())
        throw BakeError(path, "line {} is not UTF-8", 1 + std::count(text.begin(), invalid, '\n'));
    std::erase(text, '\r');
    // Ends a last line that has no line feed, and lets the look at text[i + 1] below stay in
    // range.
    text += '\n';

    std::vector<CsvRow> rows;
    CsvRow row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes, a doubled quote stands for one.
        if (c == '"' && quoted && text[i + 1] == '"') {
            cell += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (quoted || (c != ',' && c != '\n')) {
            cell += c;
        } else if (c == ',' || !cell.empty() || !row.empty()) {
            // A line feed gets here only if the line holds something, so "a," gives two cells and
            // an empty line gives no row.
            row.push_back(std::exchange(cell, {}));
            if (c == '\n')
                rows.push_back(std::exchange(row, {}));
        }
    }
    if (quoted)
        throw BakeError(path, "a quote in row {} is never closed", rows.size() + 1);
    return rows;
}

std::string FormatCsv(const CsvRow& row) {
    std::string line;
    for (const std::string& cell : row) {
        line += line.empty() ? "\"" : ",\"";
        for (char c : cell)
            line.append(c == '"' ? 2 : 1, c);
        line += '"';
    }
    return line + '\n';
}

} // namespace bake

#pragma once

#include <string>
#include <vector>

namespace bake {

using CsvRow = std::vector<std::string>;

/// Reads a UTF-8 table with the grammar of the game's own reader, but refuses what that one would silently mangle.
/// Empty lines give no row.
std::vector<CsvRow> ReadCsv(const std::string& path);

/// One line of a table, with its line feed.
std::string FormatCsv(const CsvRow& row);

} // namespace bake

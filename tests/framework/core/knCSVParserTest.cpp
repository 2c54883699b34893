/*
 * Parses small CSV texts and compares the rows that the parser hands over, one call of ReadLine
 * each.
 */
#include "framework/core/knCSVParser.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using Rows = std::vector<std::vector<std::string>>;

struct Collector : knCSVParser {
    Rows rows;

    void ReadLine(int row, const std::vector<std::string>& cells) override {
        // Rows must be numbered from 0 without gaps, blank ones included.
        EXPECT_EQ(row, std::ssize(rows));
        rows.push_back(cells);
    }
};

TEST(knCSVParser, Grammar) {
    // A final line break starts no further row, a row with an unclosed quote is dropped, a NUL
    // cuts its cell short, and a cell keeps at most 1023 characters.
    const std::pair<std::string, Rows> cases[] = {
        {"", {}},
        {"a,b\r\nc,\r\n", {{"a", "b"}, {"c", ""}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {",", {{"", ""}}},
        {R"("x,""y""",z)", {{"x,\"y\"", "z"}}},
        {"\"\",a\"b\r\nc\"d", {{"", "ab\ncd"}}},
        {"a\nb,\"open\n", {{"a"}}},
        {"a\0b,c"s, {{"a", "c"}}},
        {std::string(5000, 'x') + ",y", {{std::string(1023, 'x'), "y"}}},
    };
    for (const auto& [text, expected] : cases) {
        Collector collector;
        collector.Parse(text);
        EXPECT_EQ(collector.rows, expected) << text;
    }
}

} // namespace

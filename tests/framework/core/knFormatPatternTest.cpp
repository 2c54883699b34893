/*
 * Fills printf-like patterns from a list of typed arguments; a pattern that does not fit them
 * comes back unchanged with one error.
 */
#include "framework/core/knFormatPattern.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(knFormatPattern, FillsAPatternThatFits) {
    const std::pair<const char*, const char*> cases[] = {
        {"%d %s", "5 %n é"}, {"%2$s, %1$d", "%n é, 5"}, {"%03ld%%", "005%"},
        {"%3$.2f", "0.50"},  {"one day", "one day"},    {"", ""},
    };
    LogCapture log;
    // The text argument holds a %n of its own, which must be copied and not read as a directive.
    // Arguments may stay unused.
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(knFormatPattern(pattern, {5, "%n é", 0.5f}), expected);
}

TEST(knFormatPattern, ReportsAndReturnsOneThatDoesNot) {
    LogCapture log;
    for (const char* pattern :
         {"%s %d", "%d %d", "%d %s %s", "%n", "%d %", "%*d", "%999999999d", "%0$d", "%3$d", "%f"}) {
        EXPECT_EQ(knFormatPattern(pattern, {5, "May"}), pattern);
        EXPECT_EQ(log.TakeErrors().size(), 1u) << pattern;
    }
}

} // namespace

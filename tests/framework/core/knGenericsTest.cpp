/*
 * Checks the text, colour, time, JSON and link helpers of knGenerics against literal results,
 * mostly on odd input such as empty text, unpaired tags and malformed pairs. The tests share no
 * state. Where a helper reports bad input through the log, a LogCapture stands first in the test
 * and its errors are compared too, so an unexpected message fails as surely as a missing one.
 */
#include "framework/core/knGenericsImpl.h"
#include "framework/save/knJson.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>
#include <json/value.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Texts = knGenerics::Texts;

TEST(knGenerics, ReplaceSearchesAgainUnlessThePatternComesBack) {
    // The result of a replacement is searched again: "abb" becomes "ab", which becomes "a".
    EXPECT_EQ(knGenerics::Replace("abb", "ab", "a"), "a");
    // "bb" contains the pattern "b", so searching again would not end; the text is returned
    // unchanged, as it is for an empty pattern.
    EXPECT_EQ(knGenerics::Replace("abc", "b", "bb"), "abc");
    EXPECT_EQ(knGenerics::Replace("abc", "", "x"), "abc");
}

TEST(knGenerics, RemoveTagsPairsTheFirstOpeningWithTheFirstClosing) {
    // Pairing ignores nesting: in the third case the first opening and the first closing enclose
    // "a<b>c", which leaves "d</b>". An opening without a closing stays, while a closing that
    // comes before its opening is dropped.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"x<b>y</b>z<b>w</b>", false, "xz"},   {"x<b>y</b>z", true, "xyz"},
        {"<b>a<b>c</b>d</b>", false, "d</b>"}, {"<b>x", true, "<b>x"},
        {"</b>a<b>c</b>d", false, "ad"},
    };
    for (const auto& [text, keepContent, expected] : cases)
        EXPECT_EQ(knGenerics::RemoveTags(text, "b", keepContent), expected) << text;
}

TEST(knGenerics, SplittingKeepsEmptyPartsAndCountsTheWholeList) {
    // A limit of 2 leaves the remainder unsplit in the last part, as in "v:w". Limits of 1 and -1
    // both split everything.
    const std::tuple<const char*, int, Texts> cases[] = {
        {"", -1, {""}},       {"a::b:", -1, {"a", "", "b", ""}}, {"k:v:w", 2, {"k", "v:w"}},
        {"k:", 2, {"k", ""}}, {"k:v:w", 1, {"k", "v", "w"}},     {"k", 2, {"k"}},
    };
    for (const auto& [text, limit, expected] : cases)
        EXPECT_EQ(knGenerics::SplitWithDelim(text, ':', limit), expected) << text;

    // This overload appends, and its limit counts what the list already holds: "old" and "k" leave
    // room for one more part, so "v:w" stays whole.
    Texts parts = {"old"};
    knGenerics::SplitWithDelim("k:v:w", ':', parts, 3);
    EXPECT_THAT(parts, ElementsAre("old", "k", "v:w"));

    // Lines end at "\n" alone, so "\r" stays in the text. The last line feed adds no empty line,
    // and empty text has no lines, whereas SplitWithDelim gives one empty part for it.
    EXPECT_THAT(knGenerics::SplitEachLine("a\r\n\nb\n"), ElementsAre("a\r", "", "b"));
    EXPECT_THAT(knGenerics::SplitEachLine(""), ElementsAre());
    EXPECT_EQ(knGenerics::Join({"", "a", ""}, ","), ",a,");
    EXPECT_EQ(knGenerics::Join({"a", "b"}, nullptr), "ab");
}

TEST(knGenerics, MalformedPairsAreReportedAndTheRestIsRead) {
    LogCapture log;
    // The three errors come from "lone", from "a:2:3" and from the empty piece after the last
    // semicolon. "a:2:3" still yields a=2, and the second b replaces the first.
    const auto map = knGenerics::StringToMap("b:1;lone;a:2:3;b:4;", ';', ':');
    EXPECT_EQ(knGenerics::MapToString(map, '\n', '='), "a=2\nb=4");
    EXPECT_EQ(log.TakeErrors(), Texts(3, "invalid kv"));
}

TEST(knGenerics, SmallTextHelpers) {
    EXPECT_EQ(knGenerics::Sanitize("a-b_C 9!é/"), "a-b_C 9");
    EXPECT_EQ(knGenerics::Trim(" \t\r\n"), "");
    EXPECT_EQ(knGenerics::Trim("\v a b \f"), "a b");
    // Asking for more characters than there are gives the whole text.
    EXPECT_EQ(knGenerics::LastNCharacters("abc", 2), "bc");
    EXPECT_EQ(knGenerics::LastNCharacters("abc", 9), "abc");
    EXPECT_EQ(knGenerics::Rot13("AMNZ, amnz é"), "NZAM, nzam é");
    // Floats are written in the short form of %g, not with the six decimals of std::to_string.
    EXPECT_EQ(knGenerics::to_string(100.0f), "100");
    EXPECT_EQ(knGenerics::to_string(1e6f), "1e+06");
}

TEST(knGenerics, ColoursAsHexadecimal) {
    LogCapture log;
    EXPECT_EQ(knGenerics::Color3B2Hex(knGenerics::Hex2Color3B("#Fa8009")), "#fa8009");
    // Seven characters without the leading "#" are no colour; the answer is white, and nothing is
    // logged.
    EXPECT_EQ(knGenerics::Hex2Color3B("FF80000"), engine::WHITE);
    // A wide character is cut to its low byte: U+0141 becomes 0x41, the letter A, worth 10. The
    // unreadable x counts as 0, so the result is 10 * 16 + 0.
    EXPECT_EQ(knGenerics::Hex2CharsToChar(u"\u0141x"), 0xA0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("can't convert char x to hex"));
}

TEST(knGenerics, TimeIsSplitByTheLocalCalendar) {
    // 93725 is 26 * 3600 + 2 * 60 + 5. The first form leaves the days at 0 and lets the hours pass
    // 24; the second splits off a day, and for a negative time gives each field the minus sign.
    EXPECT_THAT(knGenerics::ConvertToHMS(93725), FieldsAre(0, 26, 2, 5));
    EXPECT_THAT(knGenerics::ConvertToDHMS(-93725), FieldsAre(-1, -2, -2, -5));

    // 23:30:05 on the last day of 2024 in Greenwich.
    constexpr std::int64_t WHEN = 1735687805;
    const knGenericsImpl generics;
    const ScopedVariable greenwich("TZ", "UTC0");
    // Months and days of the year count from 0, so 365 is the last day of a leap year.
    EXPECT_THAT(generics.GetLocalDateTime(WHEN), FieldsAre(2024, 11, 31, 23, 30, 5, 365));
    // POSIX time zones have their sign reversed: -2 lies two hours ahead of UTC, which moves this
    // moment into the next year.
    const ScopedVariable twoHoursEast("TZ", "EAST-2");
    EXPECT_THAT(generics.GetLocalDateTime(WHEN), FieldsAre(2025, 0, 1, 1, 30, 5, 0));
}

TEST(knGenerics, MergeJson) {
    // Arrays under a key are merged by index, with the second document winning for plain values,
    // but an array directly inside an array, or at the top, keeps the first version. Under the key
    // "list" the items are appended instead. When an object or array meets a plain value, the
    // container survives and an error is logged. Cases that give no errors expect none.
    const struct {
        const char *base, *other, *merged;
        Texts errors;
    } cases[] = {
        {R"({"a":[1,{"x":1},[1]]})", R"({"a":[2,{"y":2},[2],3],"b":1})", R"({"a":[2,{"x":1,"y":2},[1],3],"b":1})"},
        {R"({"o":{"list":[1]}})", R"({"o":{"list":[2]}})", R"({"o":{"list":[1,2]}})"},
        {"null", "[1]", "[1]"},
        {"[1]", "[2]", "[1]"},
        {R"({"a":{},"b":[],"c":1})",
         R"({"a":1,"b":1,"c":[]})",
         R"({"a":{},"b":[],"c":[]})",
         {"one of the object will disappear", "one of the array will disappear",
          "one of the array/object will diseappear"}},
    };
    LogCapture log;
    for (const auto& test : cases) {
        Json::Value base, other;
        ASSERT_TRUE(knJson::Parse(test.base, base) && knJson::Parse(test.other, other));
        EXPECT_EQ(knJson::WriteCompact(knGenerics::MergeJson(base, other, {"list"})), test.merged + std::string("\n"));
        EXPECT_EQ(log.TakeErrors(), test.errors);
    }
}

TEST(knGenerics, LinksNameThisGame) {
    TestApp app;
    const std::string share = knDeployment::SHARE_BASE_URL;
    // Without an argument the game's own short name serves as the path as well as the sender.
    EXPECT_EQ(knGenerics::ShareURL(), share + "tst?from=tst");
    EXPECT_EQ(knGenerics::ShareURL("abc"), share + "abc?from=tst");
    EXPECT_EQ(knGenerics::MailURL(), std::string("mailto:tst_ttk@") + knDeployment::MAIL_DOMAIN);
    knGenerics::RateGame();
    EXPECT_THAT(app->TakeOpenedUrls(), ElementsAre("market://details?id=com.example.test"));
}

} // namespace

/*
 * Checks knLoc from the reading of its CSV table up to the loading of a whole game. The knLocTable
 * tests drive a bare knLoc over a small table in a temporary folder, and can therefore load one
 * language after another. The later tests start a TestApp, where the order matters: device
 * language and table come before Launch, secondary fonts between Launch and the end of loading.
 */
#include "framework/core/knLoc.h"

#include "engine/system/Director.h"
#include "framework/ui/knUIPopupButtons.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The rows are uneven on purpose. "word" appears twice, and the later row counts; "short" has no
// French; one row has no id; the Italian day_mon does not fit a day and a month; and xx is no
// language of the game.
constexpr const char* TABLE = R"(,id,en,fr,it,xx
,word,first,premier
,word,<a>,<a> mot,the longest of all
,short,only English
,,no id
,day_mon,%s %d,%d %s,%s%s%s%n
,day_mon_order,mon_day,day_mon,day_mon
,month1,January,janvier,gennaio
,month_abbr1,Jan,janv.
,day,one day
,days,%d days
,month,%d month
,months,%d months
)";

// Gives each test a fresh knLoc whose search path leads to a folder holding just the table above.
// The log is declared first, so it is there before knLoc is built and outlives it.
class knLocTable : public testing::Test {
protected:
    knLocTable() {
        folder.Write("loc/loc.csv", TABLE);
        engine::files::setSearchPaths({folder.Path()});
    }
    // The search paths belong to the whole process, so they are reset here, while the folder
    // member still exists, and do not carry over into the next test.
    ~knLocTable() override { engine::files::setSearchPaths({}); }

    void Read(knLanguage language) {
        loc.SetLanguage(language);
        loc.LoadCSV(language);
    }

    LogCapture log;
    TempFolder folder;
    knLoc loc;
};

TEST_F(knLocTable, ReadsTheLanguagesColumnWithTagsReplacedInByteOrder) {
    // Replacements run in byte order of their tags, not in the order they were added: "<B>",
    // "<a>", "<b>", "<c>". So "<a>" turns into "<b>", then "<c>", then "<B>", whose own turn has
    // already passed, and "never" does not appear.
    loc.AddReplacement("<b>", "<c>");
    loc.AddReplacement("<a>", "<b>");
    loc.AddReplacement("<B>", "never");
    loc.AddReplacement("<c>", "<B>");
    Read(knLanguage::French);
    EXPECT_EQ(loc.GetText("word"), "<B> mot");
    // An empty cell is a valid, empty text: English does not stand in for it, and nothing is
    // logged.
    EXPECT_EQ(loc.GetText("short"), "");
    // The row without an id is not stored, so an empty id is as unknown as a misspelt one.
    EXPECT_EQ(loc.GetText(""), "--UNKNOWN ID--");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("unknown id "));
}

TEST_F(knLocTable, FallsBackToEnglish) {
    // A value outside the game's languages must end up in English just like German and Thai, which
    // have no column in this table. The font has to follow the fallback, or it might lack the
    // letters of the texts.
    constexpr auto UNSUPPORTED = static_cast<knLanguage>(10);
    for (const knLanguage language : {knLanguage::German, knLanguage::Thai, UNSUPPORTED}) {
        Read(language);
        EXPECT_EQ(loc.GetLanguage(), knLanguage::English);
        EXPECT_EQ(loc.GetText("short"), "only English");
        EXPECT_EQ(loc.GetFont(), "fonts/eu.fnt");
    }
}

TEST_F(knLocTable, TheLongestTextsCanBeAskedFor) {
    loc.SetUseLongestTexts(true);
    Read(knLanguage::English);
    EXPECT_EQ(loc.GetText("word"), "the longest of all");
    // "mon_day" and "day_mon" are equally long; the later columns win over the English one.
    EXPECT_EQ(loc.GetText("day_mon_order"), "day_mon");
}

TEST_F(knLocTable, DatesAndDurationsFollowTheTablesPatterns) {
    Read(knLanguage::English);
    // Months count from 0, so 0 picks month1. The order entry decides whether the day or the month
    // fills the pattern first.
    EXPECT_EQ(loc.FormatDateDayMonth(5, 0), "January 5");
    // One day has a text of its own, and 0 takes the singular form. An unknown unit, a missing
    // number or a missing leading P gives empty text.
    const std::pair<const char*, const char*> periods[] = {{"P1D", "one day"},  {"P14D", "14 days"}, {"P0M", "0 month"},
                                                           {"P2M", "2 months"}, {"P3W", ""},         {"PD", ""},
                                                           {"D7D", ""}};
    for (const auto& [period, expected] : periods)
        EXPECT_EQ(loc.Duration(period), expected);

    Read(knLanguage::French);
    EXPECT_EQ(loc.FormatDateDayMon(5, 0), "5 janv.");
    Read(knLanguage::Italian);
    // A pattern whose placeholders do not match the day and the month is returned as it stands,
    // since formatting with it would read arguments that were not passed.
    EXPECT_EQ(loc.FormatDateDayMonth(5, 0), "%s%s%s%n");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(knLocTable, CodePointsOfUpToThreeBytes) {
    // 0x80 is the first code point that needs two bytes: 0xC0 + 2 and 0x80 + 0. From 0x10000 on
    // four would be needed, which gives an error and empty text.
    EXPECT_EQ(knLoc::HexCodePointToUTF8(0x7F) + knLoc::HexCodePointToUTF8(0x80) + knLoc::HexCodePointToUTF8(0x20AC),
              "\x7F\xC2\x80€");
    EXPECT_EQ(knLoc::HexCodePointToUTF8(0x10000), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("unsupported utf8 caracter"));
}

TEST(knLoc, TheSystemsLanguageIsTheFirstOfTheUsersThatTheGameHas) {
    // LC_ALL and LC_MESSAGES take precedence over LANG. The LANGUAGE list is then tried from left
    // to right, skipping what the game lacks: "xx:hu:de" gives German. The plain C locale switches
    // that list off, but C.UTF-8 does not. English is what remains when nothing matches.
    const std::pair<LocaleVariables, knLanguage> cases[] = {
        {{"de_DE.UTF-8", "", "en_US.UTF-8", ""}, knLanguage::German},
        {{"", "de_DE.UTF-8", "en_US.UTF-8", ""}, knLanguage::German},
        {{"", "", "en_US.UTF-8", "xx:hu:de"}, knLanguage::German},
        {{"", "", "hu_HU.UTF-8", "xx"}, knLanguage::English},
        {{"", "", "C", "de"}, knLanguage::English},
        {{"", "", "C.UTF-8", "de"}, knLanguage::German},
        {{"", "", "C.UTF-8", ""}, knLanguage::English},
        // The game has one Portuguese and one Chinese, whatever the territory.
        {{"", "", "pt_BR.UTF-8", ""}, knLanguage::Portuguese},
        {{"", "", "zh_TW.UTF-8", ""}, knLanguage::Chinese},
        {{"", "", "nn_NO.UTF-8", ""}, knLanguage::Norwegian},
    };
    for (const auto& [variables, language] : cases) {
        const ScopedLocale locale(variables);
        EXPECT_EQ(knLoc::GetSystemLanguage(), language)
            << "LC_ALL=" << variables.all << " LC_MESSAGES=" << variables.messages << " LANG=" << variables.lang
            << " LANGUAGE=" << variables.languages;
    }
}

TEST(knLoc, LoadsTheDevicesLanguageAndItsFontsThenFillsTheButtons) {
    TestApp app(TestApp::Later{}, TestApp::Load::Texts);
    app.GetDevice().language = "da";
    app.Launch();
    knLoc& loc = *knLoc::Get;
    // Index 0 belongs to the font of the language itself, so the first secondary font gets 1. A
    // bare name is completed with folder and extension during loading.
    EXPECT_EQ(loc.AddSecondaryFont("numbers_grid"), 1);
    app.FinishLoading();

    EXPECT_EQ(loc.GetLanguage(), knLanguage::Danish);
    EXPECT_THAT(loc.GetFonts(), ElementsAre("fonts/nd.fnt", "fonts/numbers_grid.fnt"));
    EXPECT_GT(loc.GetLetterWidth(U'å'), 0);
    EXPECT_GT(loc.GetLetterWidth(U'7', loc.GetFont(1)), 0);
    EXPECT_EQ(knUIPopupButtons::YesNo.at(1).text, loc.GetText("no"));
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre());

    EXPECT_EQ(loc.GetLetterWidth(U'😀'), 0);
    // After loading, both calls log an error and still take effect: the language reads as French,
    // and the late font gets the next index under its name exactly as given.
    loc.SetLanguage(knLanguage::French);
    EXPECT_EQ(loc.AddSecondaryFont("late.fnt"), 2);
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(testing::StartsWith("could not find letter width"),
                                                    "too late to change language", "must be called before loading"));
    EXPECT_EQ(loc.GetLanguage(), knLanguage::French);
    EXPECT_EQ(loc.GetFont(2), "late.fnt");
}

TEST(knLoc, ADamagedTableOrAMissingFontEndsTheGameWithOneError) {
    const std::string table = "cannot read the text table loc/loc.csv";
    // Neither the font nor its page is there.
    const std::vector<std::string> font{"cannot read the picture fonts/missing_0.png: there is no such file",
                                        "cannot read the font fonts/missing.fnt"};
    // The first four tables are refused: garbled bytes, a quote left open, a header without rows,
    // and no English column. The last two are accepted, which shows in loading getting as far as
    // the missing font.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\xFF\"\n\x01,", {table}},
        {",id,en\n,yes,\"Yes", {table}},
        {",id,en\n", {table}},
        {",id,fr\n,yes,Oui\n", {table}},
        {",id,en\n,yes,Yes\n", font},
        // The end of the text ends the last row as a line feed would.
        {",id,en\n,yes,Yes", font},
    };
    for (const auto& [text, errors] : cases) {
        TestApp app(TestApp::Later{}, TestApp::Load::Texts);
        app.ExtraData().Write("loc/loc.csv", text);
        app.Launch();
        // The missing font is requested in every case, so a refused table that logs just its own
        // error proves that loading stopped before the fonts.
        knLoc::Get->AddSecondaryFont("missing");
        EXPECT_TRUE(app->AdvanceUntil([] { return engine::Director::get().hasFailed(); })) << text;
        // One more frame after the failure must neither add an error nor start a game mode.
        app->Advance();
        EXPECT_EQ(app.Game().GetGameMode(), nullptr);
        EXPECT_EQ(app.Log().TakeErrors(), errors);
    }
}

} // namespace

/*
 * Bakes small translation tables in a temporary folder and checks which ones are refused, what
 * survives and which files are rewritten. Row builds one line of the table, and the fixture's Bake
 * puts a header and two fixed rows before the lines under test, then calls BakeTexts with that
 * folder for its output. The last test leaves the fixture aside and compares the baked table in
 * the data folder with the ids that the source code asks for.
 */
#include "tools/bake/Texts.h"

#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/LocTable.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

using namespace bake;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// A row that reads `english` in every language but French.
std::string Row(const std::string& id, const std::string& english, const std::string& french) {
    // The first cell is the note. The others must follow the order of the header that Bake writes,
    // and FormatCsv quotes them, so commas and line feeds in a text do no harm.
    CsvRow row{"", id};
    for (const Language& language : LANGUAGES)
        row.push_back(language.code == "fr" ? french : english);
    return FormatCsv(row);
}

class TextsTest : public Test {
protected:
    void Bake(const std::string& rows) {
        std::string table = "note,id,en,fr,it,de,es,pt,ru,ja,zh,ko,nl,tr,no,da,pl,th\r\n\n";
        for (const char* id : {"title_tagline", "level_completed"})
            table += Row(id, "a", "b");
        BakeTexts(folder.Write("source.csv", table + rows), Paths::Source() + "assets/fonts/faces.csv", folder.Path(),
                  folder.Path());
    }

    TempFolder folder;
};

TEST_F(TextsTest, NamesTheFileAndTheIdOfAFault) {
    // Some cases sit right on a limit: 1022 letters and a two-byte "é" make 1024 bytes, one more
    // than the longest text accepted below. The unquoted comma in "Yes, please" makes 17 texts for
    // 16 languages.
    const std::pair<std::string, std::string> cases[] = {
        {Row("x", "Yes", ""), "\"x\" in fr: the translation is missing"},
        {",x,Yes,Oui\n", "\"x\" in it: the translation is missing"},
        {Row("x", "Yes", "Oui ᚠ"), "\"x\" in fr: no font has \"ᚠ\" (U+16A0)"},
        {Row("x", "This <RC>", "Cette <rc>"), "\"x\" in fr: the tags are [<rc>], but the English has [<RC>]"},
        {Row("x", "<hint>a</hint>", "<hint>a</hint"), "\"x\" in fr: the tags"},
        {Row("x", "%d days", "%s jours"), "\"x\" in fr: the conversions are [%s], but must be [%d]"},
        {Row("x", "%d of %s", "%s de %d"), "\"x\" in fr: the conversions"},
        {Row("x", "All", "100 %"), "\"x\" in fr: the conversions"},
        {Row("x", "Yes", std::string(1022, 'a') + "é"), "\"x\" in fr: 1024 bytes"},
        {Row("x", "a", "b") + Row("x", "a", "b"), "\"x\" has two rows"},
        {",x,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,Yes, please\n", "\"x\" has too many cells"},
        {Row("day_mon", "%s %d", "%s %d") + Row("day_mon_order", "mon_day", "day_mon"),
         "\"day_mon\" in fr: the conversions are [%s %d], but must be [%d %s]"},
        {Row("day_mon", "%s %d", "%d %s") + Row("day_mon_order", "mon_day", "jour_mois"), "\"day_mon_order\" in fr"},
        {",x,\"Yes\n", "a quote in row 4 is never closed"},
        {",x,caf\xE9\n", "line 5 is not UTF-8"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Bake(fault.first); }, ThrowsMessage<BakeError>(HasSubstr("source.csv: " + fault.second)));
    // The cases share one folder, so a single faulty table that got as far as writing would show
    // here.
    EXPECT_FALSE(fs::exists(folder.Path() + "loc/loc.csv"));
}

TEST_F(TextsTest, KeepsWhatATranslatorMayDo) {
    // The tags come in another order than in the English, which is allowed, unlike a change in the
    // order of the conversions. The comma, the quotes and the line feed must survive the trip
    // through the file.
    const std::string awkward = "<nb>, \"dit\"\nla <RC>";
    Bake(Row("x", "<RC> <nb>", awkward) + Row("long", "a", std::string(1023, 'a')) + Row("day_mon", "%s %d", "%d %s") +
         Row("day_mon_order", "mon_day", "day_mon"));
    EXPECT_EQ(LocTable(folder.Path() + "loc/loc.csv").Text("x", "fr"), awkward);
}

TEST_F(TextsTest, AnEditTouchesOnlyTheExtractsThatChange) {
    Bake(Row("x", "Yes", "Oui"));
    // The files are dated back an hour, so that a rewrite shows even where the clock of the file
    // system is coarse.
    const fs::file_time_type longAgo = fs::last_write_time(folder.Path() + "eu.txt") - std::chrono::hours(1);
    for (const char* name : {"eu.txt", "ru.txt", "pictures.csv"})
        fs::last_write_time(folder.Path() + name, longAgo);

    Bake(Row("x", "Yes", "Voilà"));
    EXPECT_THAT(ReadFile(folder.Path() + "eu.txt"), HasSubstr("à"));
    EXPECT_EQ(fs::last_write_time(folder.Path() + "ru.txt"), longAgo);
    EXPECT_EQ(fs::last_write_time(folder.Path() + "pictures.csv"), longAgo);
}

TEST(BakedTexts, HaveEveryIdThatTheCodeSpellsOut) {
    const std::vector<std::string> ids = LocTable(Paths::Data() + "loc/loc.csv").Ids();
    // The delimiter "re" is needed because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string.
    const std::regex request(R"re(GetText\("(\w+)"\))re");
    for (const char* layer : {"framework", "game"}) {
        for (const auto& file : fs::recursive_directory_iterator(Paths::Source() + layer)) {
            // The iterator points into this string, so it needs a name that outlives the loop.
            const std::string code = file.path().extension() == ".cpp" ? ReadFile(file.path()) : "";
            for (std::sregex_iterator match(code.begin(), code.end(), request), end; match != end; ++match)
                EXPECT_THAT(ids, Contains(match->str(1))) << file.path();
        }
    }
    // These ids are put together from a prefix and a code or number, so the search for literals
    // cannot find them.
    for (const Language& language : LANGUAGES)
        EXPECT_THAT(ids, Contains(fmt::format("language_name_{}", language.code)));
    for (int month = 1; month <= 12; ++month)
        EXPECT_THAT(ids, IsSupersetOf({fmt::format("month{}", month), fmt::format("month_abbr{}", month)}));
}

} // namespace

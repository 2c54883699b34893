/*
 * Reads the baked fonts and the text table with the engine and checks that they suit each other:
 * that glyphs exist in both qualities, that texts fit their places and that Thai glyphs stay
 * apart. The fixture turns table entries into the text on screen, and most checks go through that.
 * The last tests exercise the bake's own classes on files in a temporary folder. An unqualified
 * BitmapFont is the bake's; the engine's is always written with its namespace.
 */
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/BitmapFont.h"
#include "tools/bake/LocTable.h"
#include "tools/bake/Typeface.h"

#include <gmock/gmock.h>
#include <utf8cpp/utf8.h>

#include <regex>
#include <set>

using namespace bake;
using namespace testing;

namespace {

/// The width of popup text in the default window, in hd font pixels: nine tenths of 15.7 reference glyphs.
constexpr float POPUP_WIDTH = 0.9f * 15.7f * 128;

/// The baked fonts and texts, as the engine reads and lays them out.
class FontsTest : public Test {
protected:
    engine::Ref<engine::BitmapFont> Load(std::string_view name, std::string_view quality = "hd") {
        return engine::BitmapFont::load(fmt::format("{}{}/fonts/{}.fnt", Paths::Data(), quality, name));
    }

    /// As it is shown, with the widest number. All icons are equally wide.
    std::string Shown(const Language& language, const std::vector<std::string>& ids, const char* lineId = "hint_row") {
        // Several ids make one text, joined by spaces.
        std::string text;
        for (const std::string& id : ids)
            text += (text.empty() ? "" : " ") + table.Text(id, language.code);
        // The order matters: the pattern for icons in general also matches <iconbase>, which takes
        // two glyphs and not one, so that tag must be replaced before it.
        static const std::pair<std::regex, std::string> REPLACEMENTS[] = {
            {std::regex("<(rc)?nb>"), "10"},
            {std::regex("<iconbase>"), "\u0081\u0087"},
            {std::regex("<(icon\\w+|help|gpgupload)>"), "\u0084"},
            {std::regex("</?(hint|role|hl1|hlrc)>"), ""},
        };
        for (const auto& [tag, value] : REPLACEMENTS)
            text = std::regex_replace(text, tag, value);
        // The case matters here: <RC> stands for a whole word from the table, namely the text of
        // lineId, while <rcnb> above is a number.
        return std::regex_replace(text, std::regex("<RC>"), table.Text(lineId, language.code));
    }

    // A word too long for the width is broken, which may still leave few enough lines, so the
    // break is checked separately.
    static bool Fits(const engine::BitmapFont& font, const std::string& text, float width, int lines) {
        const engine::TextLayout layout = engine::layOutText(font, text, engine::TextAlignment::Left, width);
        return layout.line_count <= lines && !layout.broke_word;
    }

    TestEngine test_engine;
    const LocTable table{Paths::Data() + "loc/loc.csv"};
};

TEST_F(FontsTest, EveryCharacterHasAGlyphOfTheSameProportionsInBothQualities) {
    // The ASSERTs in here leave only the lambda, so after a failure the test goes on with the next
    // font.
    const auto check = [&](std::string_view name, const std::string& text) {
        const auto hd = Load(name), sd = Load(name, "sd");
        ASSERT_TRUE(hd && sd) << name;
        EXPECT_EQ(hd->getLineHeight(), 2 * sd->getLineHeight());
        for (char32_t character : utf8::utf8to32(text)) {
            // A newline only ends a line and needs no glyph.
            if (character == U'\n')
                continue;
            const auto *large = hd->findGlyph(character), *small = sd->findGlyph(character);
            ASSERT_TRUE(large && small) << name << " lacks " << utf8::utf32to8(std::u32string{character});
            EXPECT_EQ(large->advance, 2 * small->advance);
            // Works both ways: the two kinds of space must have an empty rectangle, and any other
            // character must have something to draw.
            EXPECT_EQ(large->rect.size.width > 0, character != U' ' && character != U'\u00A0');
        }
    };
    for (const Language& language : LANGUAGES) {
        // All texts of the language are run together, so each character in use is looked up. The
        // characters added at the end are required even if no text has them.
        check(language.font, Shown(language, table.Ids()) + "~×\u0080\u0082\u0083\u0086\u0088\u0089\u008A\u008B");
        // The same 128 is a factor of POPUP_WIDTH.
        EXPECT_EQ(Load(language.font)->findGlyph(U'\u0080')->advance, 128);
    }
    check("numbers_levels", "0123456789×/");
    check("numbers_grid", "0123456789×/");
    // Negative kerning pulls the pair together, so this shows that kerning survives the bake and
    // the loading.
    EXPECT_LT(Load("eu")->getKerning(U'T', U'o'), 0);
}

TEST_F(FontsTest, TextsFitTheirPlaces) {
    // Each inner list of texts is shown as one text, its ids joined by Shown. Widths are in hd
    // font pixels.
    struct Place {
        float width;
        int lines;
        std::vector<std::vector<std::string>> texts;
    };
    // This comes to about 466 pixels. A text drawn at 0.7 of its size has room for 466 / 0.7, or
    // about 666, font pixels, which is why the widths below are divided.
    constexpr float BUTTON_TEXT_WIDTH = 0.678f * 688;
    const Place places[] = {
        {POPUP_WIDTH,
         3,
         {{"hint_rcerror"},
          {"hint_cellerror"},
          {"hint_filledinanycase"},
          {"hint_emptyinanycase"},
          {"tutofillfrombase", "hint_glazikincorrect"},
          {"tutofillfrombase", "hint_fillbase"},
          {"tutofillfrombase", "hint_emptyend"},
          {"hint_nbinrc", "hint_onlyfillremaining"},
          {"hint_nbinrc", "hint_onlyemptyremaining"},
          {"tutoempty"}}},
        {POPUP_WIDTH, 2, {{"tutointro"}, {"tutonumbers"}, {"tutofillcorrectly"}, {"tutofillbaseaftertip"}}},
        {POPUP_WIDTH, 1, {{"welcome"}, {"tutofill"}, {"tutofillfrombase"}, {"tutohelp"}}},
        {BUTTON_TEXT_WIDTH / 0.95f, 1, {{"play"}, {"next"}}},
        {BUTTON_TEXT_WIDTH / 0.7f,
         2,
         {{"backtomenu"}, {"retry"}, {"sound"}, {"savelevelstate"}, {"restorelevelstate"}, {"difficulty"}}},
    };
    // Each text is tried with the word for a row and with the word for a column, as either may be
    // the longer one in a given language.
    for (const Language& language : LANGUAGES) {
        const auto font = Load(language.font);
        ASSERT_TRUE(font);
        for (const Place& place : places)
            for (const auto& ids : place.texts)
                for (const std::string& text : {Shown(language, ids), Shown(language, ids, "hint_column")})
                    EXPECT_TRUE(Fits(*font, text, place.width, place.lines)) << language.code << ": " << text;
    }
}

TEST_F(FontsTest, ThaiMarksTouchNoOtherGlyph) {
    // Fainter pixels, such as the soft rim of a glyph, do not count as touching.
    constexpr std::uint8_t INK = 128;
    const auto font = Load("th");
    ASSERT_TRUE(font);
    // Only the first page is read, so the Thai glyphs must all be on it.
    const Bitmap page = Bitmap::LoadPng(Paths::Data() + "hd/fonts/th_0.png");
    for (const std::string& id : table.Ids()) {
        const std::string text = Shown({"th", "th"}, {id});
        // Holds the places already inked in this text. Inserting a place that is there returns
        // false, which counts as a collision; a glyph cannot collide with itself, as its pixels
        // all land on different places.
        std::set<std::pair<float, float>> inked;
        int collisions = 0;
        for (const auto& letter : engine::layOutText(*font, text, engine::TextAlignment::Left, 0).letters) {
            // Everything below the first Thai letter is skipped, such as digits, spaces and icons.
            // The index counts characters and not bytes, hence the conversion.
            if (utf8::utf8to32(text)[letter.index] < U'ก')
                continue;
            const auto& [corner, size] = letter.source;
            // Rows of the page run down and the layout runs up: in a glyph 10 high whose box
            // starts at y 50, row 0 lands at 60 and row 9 at 51.
            for (float y = 0; y < size.height; ++y)
                for (float x = 0; x < size.width; ++x)
                    if (page.At(static_cast<int>(corner.x + x), static_cast<int>(corner.y + y)).a >= INK)
                        collisions +=
                            !inked.emplace(letter.box.origin.x + x, letter.box.origin.y + size.height - y).second;
        }
        EXPECT_EQ(collisions, 0) << id;
    }
}

TEST_F(FontsTest, AFontSpillsOntoFurtherPages) {
    const TempFolder folder;
    BitmapFont big("big", 96, 118, 92);
    // A loop over a literal also visits its closing zero, so six glyphs are added, and the loop
    // over pages below looks up the same six.
    for (char32_t character : U"abcde")
        big.Add(character, {Bitmap({1000, 1000}, {255, 255, 255, 255}), 0, 0, 10});
    big.Save(folder.Path());
    const engine::Ref<engine::BitmapFont> font = engine::BitmapFont::load(folder.Path() + "sd/fonts/big.fnt");
    ASSERT_TRUE(font);
    std::set<std::size_t> pages;
    for (char32_t character : U"abcde")
        pages.insert(font->findGlyph(character)->page);
    EXPECT_THAT(pages, ElementsAre(0, 1));

    // This glyph is small in area but too wide for a page. Adding it is accepted; it is saving
    // that fails.
    big.Add(U'f', {Bitmap({3000, 2}, {255, 255, 255, 255})});
    EXPECT_THAT([&] { big.Save(folder.Path()); }, ThrowsMessage<BakeError>(HasSubstr("larger than a page")));
}

TEST(Typeface, SetsMarksWithTheirLetterAndNamesAMissingFile) {
    // The Thai consonant and its two marks make one letter, the space makes none and the A makes
    // the second.
    EXPECT_THAT(Typeface(Paths::Source() + "assets/fonts/faces.csv", "th").SetLine("ที่ A", 96).letters, SizeIs(2));

    const TempFolder folder;
    const std::string list = folder.Write("faces.csv", "name\nGone,/nowhere/Gone.ttf,,1,1,0,0\n");
    EXPECT_THAT([&] { Typeface(list, "en"); }, ThrowsMessage<BakeError>(StartsWith("/nowhere/Gone.ttf: ")));
}

} // namespace

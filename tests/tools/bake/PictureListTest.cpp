/*
 * Writes a small picture list and one SVG into a temporary folder, then checks what the bake makes
 * of them. The first test renders the listed variants and looks at their colour; the second bakes
 * a single picture from faulty art and looks for the message.
 */
#include "tools/bake/PictureList.h"

#include "tests/support/TempFolder.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Pictures.h"

#include <gmock/gmock.h>

using namespace bake;
using namespace testing;

namespace {

// The square fills the whole tile, so any pixel shows the ink. The words after the dollar signs
// are filled in from the styles.
constexpr const char* TILE = R"(<rect id="square" width="4" height="4"/>
<symbol id="tile" viewBox="0 0 4 4"><use href="#$shape" fill="$ink"/></symbol>)";

void WriteArt(const TempFolder& folder, const std::string& list, const std::string& parts) {
    folder.Write("pictures.txt", list);
    folder.Write("drawings/parts.svg", "<svg>" + parts + "</svg>");
}

// For the button, @red comes after ink=#0f0 and wins over it. The +down word adds button_down,
// where the down style wins over the rest of the line although it stands first, so that one is
// blue. The word untrimmed holds for both.
TEST(PictureList, VariantsDeriveFromOneDrawingAndLaterWordsWin) {
    const TempFolder folder;
    WriteArt(folder,
             "# A comment\n@default shape=square ink=#fff\n@red ink=#f00\n@down ink=#00f\n"
             "plain tile\nbutton tile +down ink=#0f0 @red untrimmed\n",
             TILE);
    const Drawings drawings(folder.Path() + "drawings");
    const PictureList list(folder.Path() + "pictures.txt");

    std::vector<std::tuple<std::string, Pixel, bool>> made;
    for (const Picture& picture : list.Pictures())
        made.emplace_back(picture.name, picture.Render(drawings).At(1, 1), picture.trimmed);
    EXPECT_THAT(made, ElementsAre(FieldsAre("plain", Pixel{255, 255, 255, 255}, true),
                                  FieldsAre("button", Pixel{255, 0, 0, 255}, false),
                                  FieldsAre("button_down", Pixel{0, 0, 255, 255}, false)));
}

TEST(PictureList, AMistakeInTheArtNamesItsFileAndId) {
    const struct {
        const char* list;
        const char* parts;
        const char* error;
    } CASES[] = {
        {"\nlonely", TILE, "pictures.txt:2: lonely names no drawing"},
        {"a tile @red", TILE, "pictures.txt:1: no style @red"},
        {"a tile +down", TILE, "pictures.txt:1: no style @down"},
        {"a tile untrimed", TILE, "pictures.txt:1: \"untrimed\" is neither"},
        {"@default shape=square", TILE, "drawings: out: no value for $ink"},
        {"@default shape=circle ink=red", TILE, "out: nothing is drawn under the id \"circle\""},
        {"@default shape=square ink=url(#gold)", TILE, "out: nothing is drawn under the id \"gold\""},
        {"@default shape=square ink=none", TILE, "out is blank"},
        {"", R"(<symbol id="tile" viewBox="0 0 5 4"/>)", "out is 5×4"},
        {"", R"(<g id="tile"/>)", "\"tile\" has no viewBox"},
        {"", R"(<g id="a"/><g id="a"/>)", "parts.svg: the id \"a\" is already taken"},
        {"", "<g/>", "parts.svg: a top-level <g> has no id"},
        {"", "\n\n<g id=a/>", "parts.svg:3: "},
    };
    for (const auto& [list, parts, error] : CASES) {
        // A new folder for each case keeps the art of one out of the next.
        const TempFolder folder;
        WriteArt(folder, list, parts);
        // Draws "tile" under the name "out", which is why the messages about the result speak of
        // "out".
        const auto bakeTile = [&] { BakePicture(folder.Path(), "tile", "out", folder.Path() + "data"); };
        EXPECT_THAT(bakeTile, ThrowsMessage<BakeError>(HasSubstr(error)));
    }
}

} // namespace

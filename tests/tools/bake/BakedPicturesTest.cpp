/*
 * Checks the baked pictures as they lie in the data folder, without baking anything. Sheets are
 * read back through BakedSheet and single pictures through Bitmap, and the tests look at names,
 * sizes, edges and opacity. The last test decodes the same PNGs with the engine and with the
 * bake's Bitmap and compares the bytes. The tests share no state, so they can run in any order.
 */
#include "engine/render/Image.h"
#include "tests/support/Paths.h"
#include "tests/tools/bake/BakedSheet.h"
#include "tools/bake/LocTable.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

using namespace bake;
using namespace testing;

namespace {

// What the screens ask the sheet for.
constexpr const char* PLAIN = R"(
    grid_cell inter_cell gz_neut_base gz_neut_mid gz_neut_end gz_fill_base gz_fill_mid gz_fill_end gz_empt_base
    gz_empt_mid gz_empt_end rcn_normal rcn_ok rcn_error rcn_tick rcn_cross clic_helper igm_bg igm_size igm_submenu_bg
    icon_menu icon_retry icon_sound_on icon_sound_off icon_save_level_state icon_load_level_state icon_continue
    icon_difficulty popup_bg pack_bg pack_header pack_header_cup pack_hard subpack_bg subpack_progress_bg
    subpack_selection_blue subpack_selection_yellow level_bg level_icon_wip level_icon_done swipe_dot_on swipe_dot_off
    navbar_bg navbar_selected navbar_home navbar_home_off navbar_classic navbar_classic_off navbar_daily
    navbar_daily_off navbar_settings navbar_settings_off levels_completed_bg levels_completed_icon
    level_completed_banner eol_anim.0000 eol_anim.0002 eol_time eol_undos eol_hints box_bg box_header_blue menu_sound
    menu_sound_no menu_contrast_on menu_contrast_off menu_lefthanded_on menu_lefthanded_off button_on button_off swipe
    pinch1 pinch2 ad_on kanvor mail facebook)";
// Each of these needs two frames, as button_undo.png and button_undo_down.png.
constexpr const char* PRESSABLE = R"(
    button_submenu button_submenu_close button_undo button_help button_orange button_green button_yellow button_blue
    button_menu button_share button_back popup_button_green popup_button_red menu_language menu_stats menu_cs_gpg)";

// Extraction splits on any whitespace, so the line breaks and indentation inside the raw strings
// do not matter.
void AddNames(std::vector<std::string>& names, const char* list, const char* ending) {
    std::istringstream words(list);
    for (std::string word; words >> word;)
        names.push_back(word + ending);
}

TEST(BakedPictures, BothSheetsHaveEveryFrameThatTheScreensName) {
    std::vector<std::string> names;
    AddNames(names, PLAIN, ".png");
    AddNames(names, PRESSABLE, ".png");
    AddNames(names, PRESSABLE, "_down.png");
    // The banner's text is a picture of its own for each language, such as
    // level_completed_text_de01.png for the code "de".
    for (const Language& language : LANGUAGES)
        names.push_back(fmt::format("level_completed_text_{}01.png", language.code));

    const BakedSheet hd(Paths::Data() + "hd/1"), sd(Paths::Data() + "sd/1");
    for (const std::string& name : names) {
        // This has to be an ASSERT, as the at() calls below would throw on a missing name.
        ASSERT_TRUE(hd.frames.contains(name) && sd.frames.contains(name)) << name;
        const Size half = sd.frames.at(name).source_size;
        // Sizes from before trimming are compared, as the trimmed rectangles need not be exact
        // doubles. A picture of 37×20 in sd must be 74×40 in hd.
        EXPECT_EQ(hd.frames.at(name).source_size, (Size{2 * half.width, 2 * half.height})) << name;
    }
    // For these the rectangle on the page must be as large as the source picture, which means that
    // no blank border was cut off.
    for (const char* name : {"popup_bg.png", "popup_button_green.png", "popup_button_red_down.png", "box_bg.png",
                             "box_header_blue.png", "pack_header.png", "subpack_progress_bg.png", "ad_on.png"}) {
        const BakedSheet::Entry& frame = hd.frames.at(name);
        EXPECT_EQ((Size{frame.place.width, frame.place.height}), frame.source_size) << name << " must stay untrimmed";
    }
}

TEST(BakedPictures, ThePiecesOfAGlazikJoin) {
    const BakedSheet sheet(Paths::Data() + "hd/1");
    // Gives the alpha of each pixel along the top or bottom row. The piece is restored first,
    // because the edge of a trimmed frame would not be the edge of the picture. Comparing two such
    // lists compares the widths as well.
    const auto edge = [&](const std::string& name, bool top) {
        const Bitmap piece = sheet.Restore(name);
        std::vector<int> alphas;
        for (int x = 0; x < piece.Width(); ++x)
            alphas.push_back(piece.At(x, top ? 0 : piece.Height() - 1).a);
        return alphas;
    };
    const std::vector<int> joint = edge("gz_neut_mid.png", true);
    // A joint that is clear or solid all along would make the comparisons below pass too easily,
    // so it must have both opaque and clear pixels.
    EXPECT_THAT(joint, AllOf(Contains(255), Contains(0)));
    // All states are held to the one joint, so a piece of one state also meets a piece of another.
    // A base joins only at its top and an end only at its bottom, while a middle joins at both.
    for (const std::string state : {"gz_neut", "gz_fill", "gz_empt"}) {
        EXPECT_EQ(edge(state + "_base.png", true), joint) << state;
        EXPECT_EQ(edge(state + "_mid.png", true), joint) << state;
        EXPECT_EQ(edge(state + "_mid.png", false), joint) << state;
        EXPECT_EQ(edge(state + "_end.png", false), joint) << state;
    }
}

TEST(BakedPictures, ThePicturesOutsideTheSheetAreOpaque) {
    std::map<std::string, Size> pictures{{"bg", {1024, 1024}}, {"blank", {2, 2}}};
    for (const Language& language : LANGUAGES)
        pictures[fmt::format("title_{}", language.code)] = {720, 280};
    for (const auto& [name, size] : pictures) {
        const Bitmap picture = Bitmap::LoadPng(Paths::Data() + "sd/" + name + ".png");
        ASSERT_EQ(picture.GetSize(), size) << name;
        // The pixels are walked as one block whose length comes from the expected size, so the
        // size must have been asserted before.
        const Pixel* first = &picture.At(0, 0);
        EXPECT_TRUE(std::all_of(first, first + size.width * size.height, [](Pixel pixel) { return pixel.a == 255; }))
            << name;
    }
}

TEST(BakedPictures, TheGameReadsEachPictureAsTheBakeDoes) {
    // The bake reads with the decoder that the game read with before it had one made for outside files, so it is the
    // pixels of old that the game must see: in every picture that it ships, and in every picture of the fuzzing corpus
    // that both read, which has PNGs of each kind.
    const std::pair<std::string, bool> folders[] = {{Paths::Data(), true},
                                                    {Paths::Source() + "tests/fuzz/corpus/picture/", false}};
    // The flag tells whether the engine must be able to read each picture. In the corpus it may
    // refuse some, and those are skipped.
    for (const auto& [folder, shipped] : folders) {
        int compared = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".png")
                continue;
            SCOPED_TRACE(entry.path().string());
            const engine::Image read = engine::Image::load(entry.path());
            EXPECT_TRUE(!shipped || !read.empty());
            if (read.empty())
                continue;
            const Bitmap baked = Bitmap::LoadPng(entry.path());
            ASSERT_EQ(baked.GetSize(), (Size{read.width, read.height}));
            // Treats the bake's pixels as plain bytes, so Pixel must keep its four channels in the
            // order of the engine's rgba. std::equal gets no end for this second range; the size
            // check above stands in for it.
            const auto* pixels = reinterpret_cast<const std::uint8_t*>(&baked.At(0, 0));
            EXPECT_TRUE(std::equal(read.rgba.begin(), read.rgba.end(), pixels));
            ++compared;
        }
        // Without this a folder with no PNGs, or one where every picture was refused, would pass.
        EXPECT_GT(compared, 0) << folder;
    }
}

} // namespace

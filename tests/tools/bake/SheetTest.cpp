/*
 * Packs small pictures into a sheet, saves it and reads the result back through BakedSheet, so
 * that the checks see what was really written. The first two tests follow a frame from Sheet::Add
 * through Sheet::Save to the page and its frame table. The last two provoke a BakeError instead,
 * and expect its text to begin with the origin that was given to the frame.
 */
#include "tools/bake/Sheet.h"

#include "tests/support/TempFolder.h"
#include "tests/tools/bake/BakedSheet.h"
#include "tools/bake/BakeError.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace bake;
using namespace testing;

namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

Bitmap Patch(Size size, Rect ink, Pixel colour) {
    Bitmap picture(size);
    picture.Paste(Bitmap({ink.width, ink.height}, colour), ink.x, ink.y);
    return picture;
}

TEST(Sheet, ATrimmedPictureComesBackInItsPlaceAtBothSizes) {
    const TempFolder folder;
    // Each number of the ink rectangle is even, so the halved frame must come back at exactly 35,
    // 5, 7, 3, with no rounding to allow for.
    const Frame frame = Frame::Trimmed(Patch({100, 60}, {70, 10, 14, 6}, RED), "list");
    Sheet sheet;
    sheet.Add("full", frame);
    sheet.Add("half", frame.Halved());
    sheet.Save(folder.Path() + "1", 64);

    const BakedSheet baked(folder.Path() + "1");
    EXPECT_EQ(baked.Restore("full").InkBounds(), (Rect{70, 10, 14, 6}));
    EXPECT_EQ(baked.Restore("half").InkBounds(), (Rect{35, 5, 7, 3}));
    EXPECT_EQ(baked.frames.at("half").source_size, (Size{50, 30}));
    EXPECT_GT(baked.frames.at("full").offset_y, 0) << "y points up";
}

TEST(Sheet, TheThirdMipmapShowsNeitherSeamNorNeighbour) {
    const TempFolder folder;
    Sheet sheet;
    sheet.Add("tile", Frame::Whole(Bitmap({24, 24}, RED), "list"));
    sheet.Add("dot", Frame::Whole(Patch({16, 16}, {1, 1, 14, 14}, BLUE), "list"));
    for (const char* name : {"a", "b", "c"})
        sheet.Add(name, Frame::Whole(Bitmap({10, 22}, {0, 255, 0, 255}), "list"));
    sheet.Save(folder.Path() + "1", 128);

    const BakedSheet baked(folder.Path() + "1");
    const Bitmap mipmap = baked.page.Halved().Halved().Halved();
    const auto texelsReadFor = [&](const char* name) {
        const Rect& place = baked.frames.at(name).place;
        // Three halvings divide lengths by 8. One texel more is read on each side: the 24-pixel
        // tile gives 24 / 8 + 2 = 5 texels across.
        const Bitmap area =
            mipmap.Cropped({place.x / 8 - 1, place.y / 8 - 1, place.width / 8 + 2, place.height / 8 + 2});
        const Pixel* first = &area.At(0, 0);
        return std::vector<Pixel>(first, first + area.Width() * area.Height());
    };
    // Halving weighs colours by alpha, so a gap beside the tile would leave the red alone and
    // lower the alpha, which RED fixes at 255.
    EXPECT_THAT(texelsReadFor("tile"), Each(RED));
    // The dot has a clear rim, so its alpha varies and only foreign red or green is ruled out.
    EXPECT_THAT(texelsReadFor("dot"), Each(AllOf(Field(&Pixel::r, 0), Field(&Pixel::g, 0))));
}

TEST(Sheet, AnOverflowNamesThePictureAndWritesNothing) {
    const TempFolder folder;
    Sheet sheet;
    sheet.Add("small.png", Frame::Whole(Bitmap({8, 8}, RED), "list:1"));
    sheet.Add("huge.png", Frame::Whole(Bitmap({80, 8}, RED), "list:2"));
    EXPECT_THAT([&] { sheet.Save(folder.Path() + "1", 64); },
                ThrowsMessage<BakeError>(StartsWith("list:2: huge.png (80×8) overflows the 64×64 sheet")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(Sheet, ANameIsTakenOnce) {
    Sheet sheet;
    sheet.Add("a.png", Frame::Whole(Bitmap({2, 2}, RED), "list:1"));
    EXPECT_THAT(
        [&] {
            sheet.Add("a.png", Frame::Whole(Bitmap({2, 2}, RED), "list:7"));
        },
        ThrowsMessage<BakeError>(StrEq("list:7: a.png is already made by list:1")));
}

} // namespace

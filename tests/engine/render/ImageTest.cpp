#include "engine/render/Image.h"

#include "tests/support/CostlyPictures.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace fs = std::filesystem;
using engine::Image;

namespace {

/// The game takes its pictures for large screens only from a graphics card that draws this much a side.
constexpr int SMALLEST_LARGE_SCREEN_CARD = 4096;

} // namespace

TEST(Image, EveryPictureThatTheGameShipsIsWithinWhatAPictureMayTake) {
    int pictures = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Paths::Data())) {
        if (entry.path().extension() != ".png")
            continue;
        SCOPED_TRACE(entry.path().string());
        std::string error;
        const Image picture = Image::load(entry.path(), SMALLEST_LARGE_SCREEN_CARD, &error);
        EXPECT_FALSE(picture.empty()) << error;
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

TEST(Image, APngLoadsWhenItsDataUnpacksToItsRowsAndIsRefusedOneBytePast) {
    constexpr bool LOADS = true;
    const struct {
        ZerosPng png;
        bool loads;
    } kinds[] = {
        // Sizes that leave a part of a byte at the end of a row, and interlaced passes that are empty or uneven.
        {{.width = 300, .height = 200}, LOADS},
        {{.width = 301, .height = 203, .bit_depth = 16}, LOADS},
        {{.width = 301, .height = 203, .bit_depth = 16, .interlaced = true}, LOADS},
        {{.width = 3, .height = 5, .interlaced = true}, LOADS},
        {{.width = 1, .height = 1, .interlaced = true}, LOADS},
        {{.width = 517, .height = 129, .bit_depth = 1, .colour_type = 3}, LOADS},
        {{.width = 517, .height = 129, .bit_depth = 4, .colour_type = 3, .interlaced = true}, LOADS},
        {{.width = 259, .height = 7, .bit_depth = 2, .colour_type = 0, .interlaced = true}, LOADS},
        {{.width = 259, .height = 7, .bit_depth = 16, .colour_type = 4}, LOADS},
        {{.width = 259, .height = 7, .colour_type = 2, .interlaced = true}, LOADS},
        // Depths that the colour type does not allow, and a bare stream: the decoder unpacks their data whole before
        // it takes or refuses them.
        {{.width = 259, .height = 7, .bit_depth = 2, .colour_type = 6}, LOADS},
        {{.width = 259, .height = 7, .bit_depth = 4, .colour_type = 2, .interlaced = true}, !LOADS},
        {{.width = 259, .height = 7, .bare = true}, !LOADS},
        // The decoder reads past the window that a stream claims, whatever it is.
        {{.width = 300, .height = 200, .claimed_window_log = 16}, LOADS},
        {{.width = 300, .height = 200, .claimed_window_log = 9}, LOADS},
        // Data, and the stream's header, spread over many chunks, some of them empty.
        {{.width = 300, .height = 200, .data_piece = 1}, LOADS},
        {{.width = 300, .height = 200, .claimed_window_log = 16, .data_piece = 1}, LOADS},
    };
    const auto decode = [](const std::string& bytes, std::string& why) {
        return Image::decode(engine::Bytes(bytes.begin(), bytes.end()), INT_MAX, &why);
    };
    for (auto [png, loads] : kinds) {
        SCOPED_TRACE(testing::Message() << png.width << "x" << png.height << ", " << png.bit_depth << " bits, colour "
                                        << png.colour_type << (png.interlaced ? ", interlaced" : "")
                                        << (png.bare ? ", bare" : "") << ", window 2^" << png.claimed_window_log << ", "
                                        << png.data_piece << " bytes a chunk");
        std::string why;
        const Image sound = decode(png.Bytes(), why);
        EXPECT_EQ(sound.width, loads ? png.width : 0) << why;
        EXPECT_EQ(sound.height, loads ? png.height : 0);
        EXPECT_EQ(why, "");

        png.unpacked = png.Rows() + 1;
        EXPECT_TRUE(decode(png.Bytes(), why).empty());
        EXPECT_EQ(why, "unpacks to more than a picture of " + std::to_string(png.width) + "x" +
                           std::to_string(png.height) + " pixels holds");
    }
}

TEST(Image, APngWhoseDataCanNotBeCountedIsRefusedBeforeTheDecoderUnpacksIt) {
    // The decoder takes a table that deflate does not allow, and so would unpack such data past its rows unseen.
    for (const std::uint64_t past : {0, 1}) {
        ZerosPng png{.width = 300, .height = 200, .extra_code = true};
        png.unpacked = png.Rows() + past;
        const std::string bytes = png.Bytes();
        std::string why;
        EXPECT_TRUE(Image::decode(engine::Bytes(bytes.begin(), bytes.end()), INT_MAX, &why).empty());
        EXPECT_EQ(why, "has data that can't be unpacked, as a picture of 300x200 pixels must be") << past;
    }
}

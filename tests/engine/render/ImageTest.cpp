#include "engine/render/Image.h"

#include "tests/support/Paths.h"

#include <gtest/gtest.h>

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

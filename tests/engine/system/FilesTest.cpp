#include "engine/system/Files.h"

#include "engine/system/Inflate.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace engine;

namespace {

Bytes Deflate(const Bytes& plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    compress2(packed.data(), &size, plain.data(), plain.size(), Z_BEST_SPEED);
    packed.resize(size);
    return packed;
}

} // namespace

TEST(FilesTest, SearchesItsPathsInOrderAndTakesAbsolutePathsAsTheyAre) {
    const TempFolder temp;
    const std::string hidden = temp.Write("low/both", "2");
    temp.Write("high/both", "1");
    temp.Write("low/only", "3");
    files::setSearchPaths({temp.Path() + "high", temp.Path() + "low/"});
    EXPECT_EQ(files::read("both"), Bytes{'1'});
    EXPECT_EQ(files::read("only"), Bytes{'3'});
    EXPECT_EQ(files::read(hidden), Bytes{'2'});
    EXPECT_EQ(files::read("none"), std::nullopt);
    EXPECT_EQ(files::size(temp.Path() + "low"), std::nullopt);
    files::setSearchPaths({});
}

TEST(FilesTest, WritingAndRenamingTellTheTruth) {
    const TempFolder temp;
    const std::string first = temp.Write("first", "a longer text");
    const std::string second = temp.Write("second", "old");
    EXPECT_TRUE(files::write(first, Bytes{1, 2}));
    EXPECT_TRUE(files::rename(first, second));
    EXPECT_EQ(files::read(second), (Bytes{1, 2}));

    EXPECT_FALSE(files::rename(first, second));
    EXPECT_FALSE(files::write(temp.Path() + "nowhere/file", Bytes{1}));
    EXPECT_FALSE(files::write("/dev/full", Bytes{1}));
}

TEST(InflateTest, UnpacksZlibAndGzipAndRefusesDamageAndBombs) {
    const Bytes plain(100'000, 'x');
    Bytes packed = Deflate(plain);
    EXPECT_EQ(engine::inflate(packed), plain);
    const Bytes gzipOfA{0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 0x4B, 4, 0, 0x43, 0xBE, 0xB7, 0xE8, 1, 0, 0, 0};
    EXPECT_EQ(engine::inflate(gzipOfA), Bytes{'a'});

    EXPECT_FALSE(engine::inflate(std::span(packed).first(packed.size() - 1)));
    packed.back() ^= 1;
    EXPECT_FALSE(engine::inflate(packed));
    EXPECT_FALSE(engine::inflate({}));
    EXPECT_FALSE(engine::inflate(Deflate(Bytes(MAX_PAYLOAD_SIZE + 1))));
}

#include "engine/system/Files.h"

#include "engine/system/Inflate.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <functional>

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

TEST(FilesTest, AReadStopsAtItsBoundAndTellsWhyItGaveNothing) {
    const TempFolder temp;
    const std::string path = temp.Write("huge", "");
    // Sparse, so it costs nothing however large it claims to be.
    ASSERT_EQ(::truncate(path.c_str(), files::MAX_DATA_FILE_SIZE + 1), 0);
    files::ReadFailure failure = files::ReadFailure::Missing;
    EXPECT_EQ(files::read(path, files::MAX_DATA_FILE_SIZE, &failure), std::nullopt);
    EXPECT_EQ(failure, files::ReadFailure::TooLarge);

    temp.Write("small", "12345");
    EXPECT_EQ(files::read(temp.Path() + "small", 5), (Bytes{'1', '2', '3', '4', '5'}));
    EXPECT_EQ(files::read(temp.Path() + "small", 4, &failure), std::nullopt);
    EXPECT_EQ(failure, files::ReadFailure::TooLarge);
    EXPECT_EQ(files::read(temp.Path() + "none", 4, &failure), std::nullopt);
    EXPECT_EQ(failure, files::ReadFailure::Missing);
}

// Whatever is left under the name, a write puts a fresh file there and changes nothing elsewhere.
TEST(FilesTest, AWriteReplacesWhatHadTheNameAndNeverWritesThroughALink) {
    const TempFolder temp;
    const std::string outside = temp.Write("outside", "theirs");
    const std::string path = temp.Path() + "file";
    const std::function<void()> leftovers[] = {
        [&] { std::filesystem::create_symlink(outside, path); },
        [&] { std::filesystem::create_symlink(temp.Path() + "nowhere", path); },
        [&] {
            temp.Write("file", "old");
            std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        },
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
    };
    for (const auto& leave : leftovers) {
        leave();
        EXPECT_TRUE(files::write(path, Bytes{'n', 'e', 'w'}));
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_EQ(files::read(path), (Bytes{'n', 'e', 'w'}));
        EXPECT_EQ(temp.Read("outside"), "theirs");
        EXPECT_FALSE(std::filesystem::exists(temp.Path() + "nowhere"));
        std::filesystem::remove(path);
    }

    std::filesystem::create_directory(path);
    EXPECT_FALSE(files::write(path, Bytes{1}));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(files::write("/dev/null", Bytes{1}));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null")) << "a device is never removed";
}

/*
 * Checks that pictures and sprite sheets load, are kept and fail as they should. Files are written
 * into the fixture's search folder, loaded through the engine's caches, and judged by what is
 * drawn, by the callbacks and by the errors logged. The costly files also have the growth of the
 * process's peak memory measured, since refusing them late would be as bad as decoding them.
 */
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/CostlyPictures.h"
#include "tests/support/HugeFile.h"

#include <unistd.h>

#include <filesystem>

using namespace engine;
using testing::HasSubstr;

namespace {

class CachesTest : public EngineFixture {
protected:
    // Builds a sheet of two frames. The first is sound and the second takes its rectangle from the
    // test, so that damage can be placed after a good entry.
    static std::string Sheet(const std::string& secondRect) {
        const auto frame = [](const std::string& name, const std::string& rect) {
            return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
                   "</string><key>rotated</key><false/><key>offset</key><string>{-0.5, 1}</string>"
                   "<key>sourceSize</key><string>{3,3}</string></dict>";
        };
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
               frame("first", "{{0,0},{2,1}}") + frame("second", secondRect) + "</dict></dict></plist>";
    }

    TextureCache& textures = director.getTextures();
    SpriteFrameCache& frames = director.getSpriteFrames();
};

} // namespace

TEST_F(CachesTest, APictureArrivesInALaterFrameOrAtOnceWhenCached) {
    WritePicture("red.png", {"RR"});
    textures.readAhead("red.png");
    test.Advance();
    std::vector<Texture*> arrived;
    const auto note = [&](Texture* texture) { arrived.push_back(texture); };
    textures.loadAsync("red.png", note);
    textures.loadAsync("red.png", note);
    // Reading ahead does not make the texture appear early: within the frame of the request it is
    // still not to be found.
    EXPECT_EQ(textures.find("red.png"), nullptr);
    test.Advance();
    textures.loadAsync("red.png", note);

    ASSERT_NE(textures.find("red.png"), nullptr);
    // The third request came after the last advance, so it counts only if it was answered on the
    // spot. The three callbacks have to receive the very texture that load returns, not copies of
    // it.
    EXPECT_EQ(arrived, std::vector(3, textures.load("red.png")));
    Place(Sprite::createWithFile("red.png"));
    EXPECT_EQ(Corner(3, 1), Rows{"RR."});
}

TEST_F(CachesTest, AMissingOrDamagedPictureIsOneErrorThatSaysWhyAndStillCompletesItsLoad) {
    WritePicture("whole.png", {"RGB", "BGR"});
    const Bytes whole = *files::read("whole.png");
    // The first 45 bytes begin as a real PNG does and then break off.
    temp.Write("cut.png", std::string(whole.begin(), whole.begin() + 45));
    temp.Write("empty.png", "");
    temp.Write("jpeg.png", JpegWithoutCodeTables(temp.Path()));
    // Truncating upwards sets the file's length without writing its contents, so the size limit
    // can be tested without filling a disk.
    ASSERT_EQ(::truncate(temp.Write("huge.png", "").c_str(), FORTY_GIGABYTES), 0);
    // Looked for under the search paths, a folder is passed over as though the name were free.
    const std::string folder = temp.Path() + "folder.png";
    std::filesystem::create_directory(folder);
    const std::pair<std::string, const char*> cases[] = {
        {"none.png", "there is no such file"},
        {"cut.png", "is damaged"},
        {"empty.png", "it is empty"},
        {"jpeg.png", "is not a PNG"},
        {"huge.png", "it holds more than the 64 MiB that a data file may"},
        {folder, "it is not a file that can be read"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        bool completed = false;
        // The flag is set only if the callback comes, and comes with null.
        textures.loadAsync(file, [&](Texture* texture) { completed = !texture; });
        test.Advance();
        EXPECT_TRUE(completed);
        // This asks for the same failed file a second time, yet the next check allows one error in
        // total, so a failure must not be reported again.
        EXPECT_EQ(Sprite::createWithFile(file)->getTexture(), nullptr);
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::AllOf(HasSubstr(file), HasSubstr(reason))));
    }
}

TEST_F(CachesTest, APictureThatWouldCostTooMuchIsOneErrorAndStillCompletesItsLoad) {
    // Far below what any of these would take if decoded, far above what reading a few bytes of them costs.
    constexpr std::uint64_t PEAK_BOUND = std::uint64_t{64} << 20;
    const int limit = director.getRenderer().getMaxTextureSize();
    const std::string side = std::to_string(limit);
    // Just over the graphics card's limit, and just within what a decoded picture may take.
    const int wide = limit + 1;
    // The most rows that fit the byte limit at this width, so that only the length of the side can
    // be the reason for refusal. With a limit of 16384, 4 bytes a pixel and 256 MiB, a row takes
    // 65540 bytes and 4095 rows fit.
    const int high = static_cast<int>(Image::MAX_BYTES / Image::byteCount(wide, 1));
    const std::string wideSize = std::to_string(wide) + "x" + std::to_string(high) + " pixels";
    const struct {
        const char* file;
        std::string bytes;
        std::vector<std::string> reasons;
    } cases[] = {
        {"huge.png", ZerosPng{16384, 16384}.Bytes(), {"16384x16384 pixels", "1024 MiB decoded", "256 MiB"}},
        // A few hundred bytes, which a reader of JPEGs decodes whole, for seconds.
        {"huge-jpeg.png", JpegDeclaring(8192, 8192, temp.Path()), {"is not a PNG"}},
        {"wide.png", ZerosPng{wide, high}.Bytes(), {wideSize, "the " + side + " a side"}},
        // A reader that sets aside what a chunk claims before it reads the chunk would take a gigabyte.
        {"claims.png", ZerosPng{.claimed_length = 1u << 30}.Bytes(), {"is damaged"}},
        // Half a megabyte of text beside the pixels, which unpacks to 512 MiB.
        {"text.png", ZerosPng{.text_unpacked = std::uint64_t{512} << 20}.Bytes(), {"beside its pixels"}},
        // Some seventy bytes, which declare a picture within what one may take but end before its first row.
        {"short.png", ZerosPng{.width = 8192, .height = 8192, .unpacked = 1}.Bytes(), {"is damaged"}},
    };
    if (!ResetPeakMemory())
        GTEST_SKIP() << "this system does not let a process reset its peak memory";
    for (const auto& [file, bytes, reasons] : cases) {
        SCOPED_TRACE(file);
        // The file is written before the peak is reset, so that the cost of writing it is not
        // counted as part of the load.
        temp.Write(file, bytes);
        ASSERT_TRUE(ResetPeakMemory());
        // Memory in use at this point, the test's own copies of the files included, is subtracted,
        // which leaves the growth caused by the load.
        const std::uint64_t before = PeakMemoryOf(getpid());
        bool completed = false;
        textures.loadAsync(file, [&](Texture* texture) { completed = !texture; });
        test.Advance();
        EXPECT_LT(PeakMemoryOf(getpid()) - before, PEAK_BOUND);
        EXPECT_TRUE(completed);
        std::vector<testing::Matcher<std::string>> error{HasSubstr(std::string("the picture ") + file + " ")};
        for (const std::string& reason : reasons)
            error.push_back(HasSubstr(reason));
        // The reasons have to stand together in a single error, beside the name of the file.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::AllOfArray(error)));
    }
}

// One pixel is declared, but the data unpacks to 256 MiB. Unlike the excessive text above, this
// does not get the picture refused: the row is taken, and the peak shows that the rest was not
// held in memory.
TEST_F(CachesTest, APictureWhoseDataRunsOnPastItsRowsIsTakenAtTheCostOfItsRows) {
    constexpr std::uint64_t PEAK_BOUND = std::uint64_t{64} << 20;
    temp.Write("bomb.png", ZerosPng{.unpacked = std::uint64_t{256} << 20}.Bytes());
    if (!ResetPeakMemory())
        GTEST_SKIP() << "this system does not let a process reset its peak memory";
    const std::uint64_t before = PeakMemoryOf(getpid());
    Texture* loaded = nullptr;
    textures.loadAsync("bomb.png", [&](Texture* texture) { loaded = texture; });
    test.Advance();
    EXPECT_LT(PeakMemoryOf(getpid()) - before, PEAK_BOUND);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getSize(), (Size{1, 1}));
}

TEST_F(CachesTest, ASheetGivesItsFramesByName) {
    // The rectangle starts at column 1 of row 1, counted from the top left, and is 2 wide, which
    // picks G and B from the lower row of the picture.
    temp.Write("sheet.plist", Sheet("{{1,1},{2,1}}"));
    WritePicture("sheet.png", {"WWW", "WGB"});
    ASSERT_TRUE(frames.addSheet("sheet.plist"));
    Place(Sprite::createWithSpriteFrameName("second"));
    // Centred in its 3x3 source, the 2x1 frame would start at (0.5, 1) from the bottom left. The
    // offset of (-0.5, 1) moves it to (0, 2), the left of the top row, and the trimmed rest stays
    // empty.
    EXPECT_EQ(Corner(3, 3), (Rows{"GB.", "...", "..."}));

    frames.add("alias", frames.find("first"));
    // One frame may go by several names, and the search by frame returns both.
    EXPECT_EQ(frames.namesOf(frames.find("first")), (Rows{"alias", "first"}));
    EXPECT_EQ(frames.find("third"), nullptr);
}

// The cases are a file that does not exist, one cut in half, a rectangle without its height,
// another kind of document, and a sound sheet with no picture to go with it.
TEST_F(CachesTest, AMissingOrDamagedSheetIsOneErrorAndAddsNothing) {
    const std::string good = Sheet("{{1,1},{2,1}}");
    temp.Write("cut.plist", good.substr(0, good.size() / 2));
    temp.Write("short.plist", Sheet("{{1,1},{2}}"));
    temp.Write("other.plist", "<html/>");
    temp.Write("pictureless.plist", good);
    for (const std::string name : {"none", "cut", "short", "other", "pictureless"}) {
        EXPECT_FALSE(frames.addSheet(name + ".plist"));
        // In the short and pictureless sheets the first entry is sound, so finding it would mean
        // that a sheet had been added in part before it failed.
        EXPECT_EQ(frames.find("first"), nullptr);
        ExpectOneError(name);
    }
}

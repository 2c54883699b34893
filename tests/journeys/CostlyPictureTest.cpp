#include "tests/support/CostlyPictures.h"
#include "tests/support/DamagedData.h"
#include "tests/support/RealGameTest.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

using testing::HasSubstr;

namespace {

/// Far below the 3.5 GB that decoding the background took, and above what the game takes with its own data: 172 MiB,
/// and some 470 MiB under the sanitizers.
constexpr std::uint64_t PEAK_BOUND = std::uint64_t{1} << 30;

/// What a limit on the address space allows past the most that the game takes with its own pictures, which is also
/// far below what a picture of 256 MiB would need. The graphics driver reserves some 15 MiB for each of its threads,
/// one a core, so the limit is taken from the game's own peak rather than fixed. With 15 cores that peak was 625 MiB,
/// and the game played with its own pictures from 590 MiB on; it refused such a picture up to 770 MiB, and from 830 MiB
/// on took it. Between the two it had the picture's pixels, and the driver crashed for want of what was left.
constexpr std::uint64_t ADDRESS_SPACE_MARGIN = std::uint64_t{64} << 20;

/// The address sanitizer reserves terabytes of address space, which no limit on it would allow; its own limit on one
/// allocation stands in. It lies above the 64 MiB of the largest picture that the game ships, and below 256 MiB.
constexpr const char* SANITIZER_LIMIT = ":max_allocation_size_mb=128:allocator_may_return_null=1";

class CostlyPictureTest : public RealGameTest {
protected:
    /// Has the next launches run with too little memory for 256 MiB of pixels. The game is first played with its own
    /// pictures, with no limit, to learn what it takes, and then within the limit, where it must play as well.
    void LimitMemory() {
        twin.StartAsReturningPlayer();
        real.TakeSaveFromTwin();
        if (UNDER_ADDRESS_SANITIZER) {
            const char* options = std::getenv("ASAN_OPTIONS");
            _limit = {"ASAN_OPTIONS=" + std::string(options ? options : "") + SANITIZER_LIMIT};
        } else {
            game = real.LaunchInWindow();
            ASSERT_TRUE(Sees(real.Shows("play")));
            const std::uint64_t limit = PeakAddressSpaceOf(game->Id()) + ADDRESS_SPACE_MARGIN;
            real.Display().CloseWindow();
            ExpectCleanExit();
            real.starter = {"prlimit", "--as=" + std::to_string(limit), "--"};
        }
        game = LaunchWithinTheLimit();
        ASSERT_TRUE(Sees(real.Shows("play")));
        real.Display().CloseWindow();
        ExpectCleanExit();
    }

    std::unique_ptr<ChildProcess> LaunchWithinTheLimit() {
        ChildProcess::Words variables{real.Display().Variable()};
        variables.insert(variables.end(), _limit.begin(), _limit.end());
        return real.Launch(variables);
    }

    /// What the game said, line by line, but for the address sanitizer's word that an allocation was refused.
    std::vector<std::string> GameLines() const {
        std::vector<std::string> lines;
        std::istringstream errors(game->Errors());
        for (std::string line; std::getline(errors, line);) {
            if (!line.starts_with("==") || line.find("AddressSanitizer failed to allocate") == std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }

private:
    ChildProcess::Words _limit;
};

/// Both sizes of a picture, whichever the window takes.
std::vector<std::string> InBothSizes(const std::string& picture) {
    return {"sd/" + picture, "hd/" + picture};
}

} // namespace

TEST_F(CostlyPictureTest, AHugeBackgroundIsRefusedInOneLineAndTheGamePlaysOnWithoutIt) {
    const TempFolder elsewhere;
    const std::string data = elsewhere.Path() + "data/";
    real.executable = CopyGame(elsewhere.Path());
    // About a megabyte of zeros, which once decoded would take a gigabyte; in both sizes, whichever the window takes.
    MakeDataWith(data, {"sd/bg.png", "hd/bg.png"}, ZerosPng{16384, 16384}.Bytes());
    // The twin, which shows what the window is to show, lacks the background too.
    twin.GetDevice().data_folder = data;
    twin.StartAsReturningPlayer();
    // One for each of the twin's two starts.
    EXPECT_THAT(twin.Log().TakeErrors(), testing::ElementsAre(HasSubstr("bg.png"), HasSubstr("bg.png")));
    real.TakeSaveFromTwin();

    game = real.LaunchInWindow();
    ASSERT_TRUE(Sees(real.Shows("play")));
    EXPECT_LT(PeakMemoryOf(game->Id()), PEAK_BOUND);
    real.Display().CloseWindow();
    EXPECT_EQ(game->Wait(), 0) << game->Errors();
    EXPECT_THAT(ErrorLines(), testing::ElementsAre(testing::AllOf(HasSubstr("the picture bg.png is 16384x16384 pixels"),
                                                                  HasSubstr("1024 MiB"), HasSubstr("256 MiB"))));
}

TEST_F(CostlyPictureTest, AJpegUnderThePictureOfBlankIsRefusedByNameAndTheGamePlaysOnStartAfterStart) {
    // A reader of JPEGs read such a one's tables uninitialised, and the game died in four starts of ten.
    constexpr int STARTS = 10;
    const TempFolder elsewhere;
    const std::string data = elsewhere.Path() + "data/";
    real.executable = CopyGame(elsewhere.Path());
    MakeDataWith(data, {"sd/blank.png", "hd/blank.png"}, JpegWithoutCodeTables(elsewhere.Path()));
    twin.GetDevice().data_folder = data;
    twin.StartAsReturningPlayer();
    EXPECT_THAT(twin.Log().TakeErrors(), testing::Each(HasSubstr("blank.png")));
    real.TakeSaveFromTwin();

    for (int start = 0; start < STARTS; ++start) {
        SCOPED_TRACE(start);
        game = real.LaunchInWindow();
        ASSERT_TRUE(Sees(real.Shows("play")));
        real.Display().CloseWindow();
        EXPECT_EQ(game->Wait(), 0) << game->Errors();
        // The reader's, and that of the graphics manager, which goes on without the picture.
        EXPECT_THAT(ErrorLines(), testing::ElementsAre(HasSubstr("the picture blank.png is not a PNG"),
                                                       HasSubstr("could not load blank.png")));
    }
}

TEST_F(CostlyPictureTest, APictureThatThereIsNoMemoryForIsRefusedAsADamagedOneIsAndTheGamePlaysOnWithoutIt) {
    ASSERT_NO_FATAL_FAILURE(LimitMemory());
    // What else is said of each: the graphics manager goes on without the picture of blank.
    const std::map<std::string, std::vector<std::string>> companions{
        {"bg.png", {}}, {"title_en.png", {}}, {"blank.png", {"could not load blank.png"}}};
    for (const auto& [picture, others] : companions) {
        SCOPED_TRACE(picture);
        const TempFolder elsewhere;
        real.executable = CopyGame(elsewhere.Path());
        MakeDataWith(elsewhere.Path() + "data/", InBothSizes(picture), PICTURE_OF_256_MIB.Bytes());
        // The twin, which shows what the window is to show, can't read the picture either.
        const TempFolder twinData;
        MakeDataWith(twinData.Path(), InBothSizes(picture), "no picture");
        twin.GetDevice().data_folder = twinData.Path();
        twin.Restart();
        real.TakeSaveFromTwin();

        game = LaunchWithinTheLimit();
        ASSERT_TRUE(Sees(real.Shows("play")));
        real.Display().CloseWindow();
        EXPECT_EQ(game->Wait(), 0) << game->Errors();
        std::vector<testing::Matcher<std::string>> expected{
            testing::AllOf(HasSubstr("the picture " + picture + " is 8192x8192 pixels"), HasSubstr("no memory"))};
        for (const std::string& other : others)
            expected.push_back(HasSubstr(other));
        EXPECT_THAT(ErrorLines(), testing::ElementsAreArray(expected));
        twin.Log().TakeErrors();
    }
}

TEST_F(CostlyPictureTest, ASheetOrFontPageThatThereIsNoMemoryForEndsTheGameInOneLineAsADamagedOneDoes) {
    ASSERT_NO_FATAL_FAILURE(LimitMemory());
    for (const std::string picture : {"1.png", "fonts/eu_0.png"}) {
        SCOPED_TRACE(picture);
        const TempFolder elsewhere;
        real.executable = CopyGame(elsewhere.Path());
        MakeDataWith(elsewhere.Path() + "data/", InBothSizes(picture), PICTURE_OF_256_MIB.Bytes());
        const auto saves = real.ReadSaveFolder();
        game = LaunchWithinTheLimit();
        EXPECT_EQ(game->Wait(), EXIT_FAILURE) << game->Errors();
        EXPECT_THAT(GameLines(), testing::ElementsAre(testing::AllOf(HasSubstr(picture + " is 8192x8192 pixels"),
                                                                     HasSubstr("no memory"))));
        EXPECT_EQ(real.ReadSaveFolder(), saves);
    }
}

#include "tests/support/CostlyPictures.h"
#include "tests/support/DamagedData.h"
#include "tests/support/RealGameTest.h"

using testing::HasSubstr;

namespace {

using CostlyPictureTest = RealGameTest;

/// Far below the 3.5 GB that decoding the background took, and above what the game takes with its own data: 172 MiB,
/// and some 470 MiB under the sanitizers.
constexpr std::uint64_t PEAK_BOUND = std::uint64_t{1} << 30;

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

#include "game/model/SaveData.h"
#include "tests/support/FolderWatch.h"
#include "tests/support/RealGame.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>

#include <csignal>

namespace {

// Every start counts itself, so the number of runs tells one save from the next.
int RunsThatTheNextStartFinds(RealGame& real) {
    real.GiveSaveToTwin();
    real.twin.LaunchUntilSaveLoaded();
    EXPECT_EQ(real.twin.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
    return real.twin.Save().nb_runs - 1;
}

// The kill races the rest of the save, so --gtest_repeat tries other moments. Each start gets what the last kill left.
TEST(KilledWhileSavingTest, TheNextStartHasThatSaveOrTheOneBefore) {
    // A save opens the new file, writes it, closes it and renames two files.
    constexpr std::uint32_t STEP_OF_A_SAVE = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO;
    constexpr int STEPS_BEFORE_THE_KILL[] = {1, 2, 3, 4, 1, 4, 2, 4, 3, 5};

    RealGame real;
    real.twin.StartAsReturningPlayer();
    real.TakeSaveFromTwin();
    int runs = RunsThatTheNextStartFinds(real);

    for (const int steps : STEPS_BEFORE_THE_KILL) {
        const FolderWatch loading(real.SaveFolder(), IN_ACCESS);
        const FolderWatch saving(real.SaveFolder(), STEP_OF_A_SAVE);
        const auto game = real.Launch({"SDL_VIDEODRIVER=offscreen"});
        ASSERT_TRUE(loading.WaitForEvents(1, *game)) << game->Errors();
        game->Signal(SIGTERM);
        // Like steps in a row may be heard as one, and then the save is over before the last step is heard.
        if (saving.WaitForEvents(steps, *game))
            game->Signal(SIGKILL);
        EXPECT_THAT(game->Wait(), testing::AnyOf(EXIT_SUCCESS, ChildProcess::SIGNALLED + SIGKILL)) << game->Errors();

        const int before = std::exchange(runs, RunsThatTheNextStartFinds(real));
        EXPECT_TRUE(runs == before || runs == before + 1) << before << " runs became " << runs << " at step " << steps;
    }
}

} // namespace

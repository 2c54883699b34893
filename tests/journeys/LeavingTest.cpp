/*
 * Runs the built game as a process of its own, makes it go in different ways, and checks its exit
 * status, its error output and the saves it leaves. A twin inside the test prepares the save that
 * the game starts from, and can load what the game wrote. Each round hands over the save,
 * launches, waits for the play button, leaves, and compares files only after the process has
 * ended.
 */
#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "tests/support/RealGameTest.h"
#include "tests/support/SmallDisk.h"

#include <csignal>

namespace {

constexpr const char* SAVE = "gzk2.sav";
constexpr const char* PREVIOUS_SAVE = "gzk2previous.sav";

/// The real game left in each of the ways a player or the desktop can make it go.
class LeavingTest : public RealGameTest {
protected:
    std::optional<engine::Bytes> ReadSave(const char* name) const {
        return engine::files::read(real.SaveFolder() + name);
    }

    using Way = std::pair<const char*, std::function<void()>>;

    /// Those of a player, and of the desktop's signals.
    std::vector<Way> WaysOut() {
        // The actions read the game member when they are called, so the list can be built before
        // any launch and used for one launch after another.
        return {
            {"close box", [this] { real.Display().CloseWindow(); }},
            {"quit question",
             [this] {
                 real.Display().PressKey("Escape");
                 // The twin takes the same step as the game, so that the question can be looked
                 // for on the display. The second Escape, which accepts it, must wait until it is
                 // shown.
                 twin.PressBack();
                 ASSERT_TRUE(Sees(real.Shows("quit_popup:yes")));
                 real.Display().PressKey("Escape");
             }},
            {"SIGINT", [this] { game->Signal(SIGINT); }},
            {"SIGTERM", [this] { game->Signal(SIGTERM); }},
            {"SIGHUP", [this] { game->Signal(SIGHUP); }},
        };
    }

    /// The save as it was when the game was started.
    std::optional<engine::Bytes> before;
};

TEST_F(LeavingTest, EveryWayOutWritesTheSaveOnceSoThePreviousSaveIsTheOneBefore) {
    std::vector<Way> ways = WaysOut();
    ways.emplace_back("closed while minimised", [this] {
        real.Display().MinimiseWindow();
        // Minimising already writes a save, which moves the starting one to the previous name. The
        // signal waits for that, so a second write on the way out would show.
        ASSERT_TRUE(WaitUntil([&] { return ReadSave(PREVIOUS_SAVE) == before; }));
        game->Signal(SIGTERM);
    });
    twin.StartAsReturningPlayer();
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        real.TakeSaveFromTwin();
        before = ReadSave(SAVE);
        ASSERT_TRUE(before);
        game = real.LaunchInWindow();
        ASSERT_TRUE(Sees(real.Shows("play")));
        leave();
        ExpectCleanExit();
        // With S0 at the start, one write leaves S0 as previous and S1 as latest; a second would
        // leave S1 as previous and lose S0.
        EXPECT_EQ(ReadSave(PREVIOUS_SAVE), before);
        EXPECT_NE(ReadSave(SAVE), before);
        twin.Restart();
    }
}

TEST_F(LeavingTest, ADisplayThatGoesAwayLeavesTheLevelSavedAndTheFolderFree) {
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"server ended", [this] { real.Display().Crash(); }},
        {"connection cut", [this] { real.Display().CutWindowsConnection(); }},
        {"window destroyed", [this] { real.Display().DestroyWindow(); }},
    };
    twin.StartAsReturningPlayer();
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        real.TakeSaveFromTwin();
        // The round before has broken its display, so it is dropped before the next launch.
        real.ForgetDisplay();
        game = real.LaunchInWindow();
        ASSERT_TRUE(Sees(real.Shows("play")));
        real.Click("play");
        ASSERT_TRUE(Sees(real.ShowsBoard()));
        const Coords cell{0, 0};
        // A drag that starts and ends in the same cell is a press on that cell alone, and gives
        // the level a change to save.
        real.DragCells(cell, cell);
        ASSERT_TRUE(Sees(real.ShowsBoard()));
        lose();
        ExpectCleanExit();

        real.GiveSaveToTwin();
        twin.Start();
        twin.AdvanceSeconds(4);
        twin.Tap("play");
        ASSERT_TRUE(twin->AdvanceUntil([&] { return GMGame::Get && twin.Play().GetState() == GameState::Playing; }));
        // The twin resumes the level from the game's save, so a set cell proves that the press was
        // kept although nobody asked the game to quit.
        EXPECT_NE(twin.Play().GetLevelState().At(cell), CellState::Unset);
        twin.Restart();
    }
    // One more start after the last loss shows that no earlier process still holds the folder.
    real.ForgetDisplay();
    game = real.LaunchInWindow();
    EXPECT_TRUE(Sees(real.Shows("play")));
}

// On a full disk the save of the way out fails: whichever way that is, the game must say so in one line and end with 1,
// as the player would otherwise take the progress for kept.
TEST_F(LeavingTest, EveryWayOutOfARunWhoseSaveFailedEndsWithOne) {
    std::vector<Way> ways = WaysOut();
    ways.emplace_back("display lost", [this] { real.Display().DestroyWindow(); });
    twin.StartAsReturningPlayer();
    real.TakeSaveFromTwin();
    const std::string folder = real.SaveFolder();
    before = ReadSave(SAVE);
    ASSERT_TRUE(before);
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        const SmallDisk disk(folder);
        if (!disk.IsMounted())
            GTEST_SKIP() << "this user may not mount a small disk";
        // The mount hides what the folder held, so the save is written again, and before Fill
        // takes the remaining room.
        ASSERT_TRUE(engine::files::write(folder + SAVE, *before));
        disk.Fill();
        game = real.LaunchInWindow();
        ASSERT_TRUE(Sees(real.Shows("play")));
        leave();
        EXPECT_EQ(game->Wait(), EXIT_FAILURE) << game->Errors();
        EXPECT_EQ(game->Errors(),
                  "Error: error saving knSaveData: cannot write " + folder + "gzk2new.sav: No space left on device\n");
        // A save goes to the new name first, as the expected error shows, so a failed write must
        // leave the latest save untouched.
        EXPECT_EQ(ReadSave(SAVE), before);
        twin.Restart();
    }
    // The last way out destroyed the window, so its display isn't left for later use.
    real.ForgetDisplay();
}

} // namespace

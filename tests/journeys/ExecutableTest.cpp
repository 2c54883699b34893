/*
 * Runs the built game as a child process and checks what its window shows, what it prints, its
 * exit status and the save it leaves. A twin of the game inside the test stands beside it: the
 * window is compared with what the twin would show, and saves pass between the two in either
 * direction. A save handed to the twin takes effect once the twin is started, so checks of the
 * real game's progress follow that order. Launches that must fail also have to leave the saves
 * untouched.
 */
#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "tests/support/CostlyPictures.h"
#include "tests/support/DamagedData.h"
#include "tests/support/RealGameTest.h"

#include <csignal>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class ExecutableTest : public RealGameTest {
protected:
    /// The bar comes in when the start animation has given way to play.
    testing::AssertionResult SeesLevelBegin() {
        // Waits for the board first; if it never comes, its own failure message is returned and
        // the wait for the button is skipped.
        testing::AssertionResult board = Sees(real.ShowsBoard());
        return board ? Sees(real.Shows("button_submenu")) : board;
    }

    /// Fills a cell of the level on the board, and closes the window while the sub-menu is open. The cell, for the
    /// next start to show.
    Coords FillACellAndClose() {
        // The cell is taken from the twin's level, so the twin must be on the same level as the
        // window when this is called.
        const Coords cell = FindMercury(*twin.Play().GetLevel());
        real.DragCells(cell, cell);
        // A cell shows its mercury while the button is still down. The menu can only open once it has come up.
        real.Click("button_submenu");
        // EXPECT rather than ASSERT, because a fatal assertion of GoogleTest can't be used in a
        // function that returns a value.
        EXPECT_TRUE(Sees(real.Shows("submenu:retry")));
        real.Display().CloseWindow();
        ExpectCleanExit();
        return cell;
    }

    void BecomeReturningPlayer() {
        twin.StartAsReturningPlayer();
        real.TakeSaveFromTwin();
    }

    // A refusal must end with EXIT_FAILURE, give the reason within exactly one line, and leave the
    // folder equal to what was read before the launch.
    void ExpectRefusal(const ChildProcess::Words& variables, const char* reason) {
        SCOPED_TRACE(reason);
        const auto saves = real.ReadSaveFolder();
        const auto refused = real.Launch(variables);
        EXPECT_EQ(refused->Wait(), EXIT_FAILURE);
        EXPECT_THAT(refused->Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(refused->Errors(), '\n'), 1) << refused->Errors();
        EXPECT_EQ(real.ReadSaveFolder(), saves);
    }

    static Coords FindMercury(const Level& level) {
        // Takes the glazik with the greatest filled, the first one among equals, and gives its
        // first cell; the level needs at least one glazik, as the maximum of an empty range is
        // undefined.
        return std::ranges::max(level.glaziks, {}, &Glazik::filled).cells.front();
    }
};

TEST_F(ExecutableTest, ANewPlayerSolvesALevelClosesTheWindowInTheNextAndComesBack) {
    game = real.LaunchInWindow();
    twin.Start();
    ASSERT_TRUE(SeesLevelBegin());
    real.DragCells({0, 1}, {2, 1});
    ASSERT_TRUE(twin->AdvanceUntil([&] { return twin.Play().GetState() == GameState::EndOfLevel; }));
    ASSERT_TRUE(Sees(real.Shows("eol:next")));
    real.Click("eol:next");
    ASSERT_TRUE(SeesLevelBegin());

    const Coords cell = FillACellAndClose();

    real.GiveSaveToTwin();
    twin.Start();
    const Pack* pack = Packs::Get->GetClassicPack(0);
    // These checks read what the real game wrote: level 0 finished, and level 1 begun with the
    // mercury still in its cell.
    EXPECT_TRUE(twin.Save().GetPackSave(pack)->IsCompletedLevel(0));
    ASSERT_TRUE(twin.Save().HasLevelSave(pack, 1));
    EXPECT_EQ(twin.Save().GetLevelSave(pack, 1)->state.At(cell), CellState::Mercury);

    game = real.LaunchInWindow();
    ASSERT_TRUE(Sees(real.Shows("play")));
    real.Click("play");
    ASSERT_TRUE(Sees(real.ShowsBoard()));
    real.Display().CloseWindow();
    ExpectCleanExit();
}

TEST_F(ExecutableTest, ASaveThatNamesAPackButNoLevelOfItPlaysOnInThatPack) {
    twin.StartAsReturningPlayer(GameDriver::NB_OPENING_LEVELS, [](SaveData& save) {
        // Levels 0 and 1 are done, so with no level named the pack should go on at level 2, which
        // the end of the test looks for.
        for (int level = 0; level < 2; ++level)
            save.AddCompletedLevel(Packs::Get->GetClassicPack(1), level);
        save.latest_level_level_id = -1;
    });
    real.TakeSaveFromTwin();
    game = real.LaunchInWindow();
    ASSERT_TRUE(Sees(real.Shows("play")));
    real.Click("play");
    ASSERT_TRUE(SeesLevelBegin());
    FillACellAndClose();

    real.GiveSaveToTwin();
    twin.Start();
    const Pack* pack = Packs::Get->GetClassicPack(1);
    EXPECT_EQ(twin.Save().latest_level_pack_id, pack->GetId());
    EXPECT_EQ(twin.Save().latest_level_level_id, 2);
    EXPECT_TRUE(twin.Save().HasLevelSave(pack, 2));
}

TEST_F(ExecutableTest, ASignalEndsItWithTheSaveWritten) {
    BecomeReturningPlayer();
    for (const int signal : {SIGINT, SIGTERM}) {
        const int runs = twin.Save().nb_runs;
        game = real.LaunchInWindow();
        ASSERT_TRUE(Sees(real.Shows("play")));
        game->Signal(signal);
        ExpectCleanExit();

        real.GiveSaveToTwin();
        twin.Start();
        // From 5 runs, for example, the real game writes 6 and the twin's own start makes 7, which
        // is 5 + 2.
        EXPECT_EQ(twin.Save().nb_runs, runs + 2) << "the real game's run and the twin's, after signal " << signal;
        // Hands back the twin's count; otherwise the next round's real game would start one run
        // behind the twin and the sum would come out short.
        real.TakeSaveFromTwin();
    }
}

TEST_F(ExecutableTest, WhenItCannotStartItSaysWhyInOneLineAndLeavesTheSaveAlone) {
    BecomeReturningPlayer();
    const TempFolder elsewhere;
    ExpectRefusal({}, "no display");
    ExpectRefusal({"XDG_RUNTIME_DIR=" + elsewhere.Path()}, "no display");

    game = real.LaunchInWindow();
    ASSERT_TRUE(Sees(real.Shows("play")));
    ExpectRefusal({real.Display().Variable()}, "already running");
    game.reset();

    const std::string nothing = elsewhere.Path() + "nothing";
    fs::create_symlink(elsewhere.Path() + "gone", nothing);
    ExpectRefusal({real.Display().Variable(), "XDG_DATA_HOME=" + nothing}, (nothing + " is a link to nothing").c_str());
    const std::string loop = elsewhere.Path() + "loop";
    fs::create_symlink(loop, loop);
    ExpectRefusal({real.Display().Variable(), "XDG_DATA_HOME=" + loop},
                  (loop + " is a link that cannot be followed: Too many levels of symbolic links").c_str());
    // HOME is made relative as well, because an absolute one could still serve in place of the
    // rejected XDG_DATA_HOME.
    ExpectRefusal({real.Display().Variable(), "XDG_DATA_HOME=data", "HOME=home"},
                  "neither XDG_DATA_HOME nor HOME is set to an absolute path");

    fs::copy(real.executable, elsewhere.Path());
    // Only the executable was copied, so no data folder lies beside it. This case stands last
    // because it changes the executable for whatever is launched after it.
    real.executable = elsewhere.Path() + "brox";
    ExpectRefusal({real.Display().Variable()}, "no data folder");
}

TEST_F(ExecutableTest, WithoutItsFontItSaysSoInOneLineAndLeavesTheSaveAlone) {
    BecomeReturningPlayer();
    const TempFolder elsewhere;
    real.executable = CopyGameWithDamagedData(elsewhere.Path(), "sd/fonts/eu_0.png", Damage::Removed);
    ExpectRefusal({"SDL_VIDEODRIVER=offscreen"}, "fonts/eu_0.png");
}

TEST_F(ExecutableTest, WithADamagedOrOversizedIconItSaysSoInOneLineAndPlaysOnWithoutOne) {
    BecomeReturningPlayer();
    // Within what a picture may take, but far more than a window's icon.
    const std::string oversized = ZerosPng{4096, 4096}.Bytes();
    const auto playWith = [&](const std::string& name, const std::function<void(const std::string&)>& damage,
                              const char* reason) {
        SCOPED_TRACE(name);
        const TempFolder elsewhere;
        real.executable = CopyGame(elsewhere.Path());
        damage(elsewhere.Path() + "data");
        game = real.LaunchInWindow();
        ASSERT_TRUE(Sees(real.Shows("play")));
        real.Display().CloseWindow();
        EXPECT_EQ(game->Wait(), 0) << game->Errors();
        EXPECT_THAT(ErrorLines(), testing::ElementsAre(testing::AllOf(HasSubstr("icon.png"), HasSubstr(reason))));
    };
    const std::map<Damage, const char*> reasons{{Damage::Removed, "cannot read"},
                                                {Damage::Emptied, "cannot read"},
                                                {Damage::CutShort, "is damaged"},
                                                {Damage::RandomBytes, "is not a PNG"}};
    for (const auto& [damage, reason] : reasons)
        playWith(
            NameOf(damage), [&](const std::string& data) { MakeDamagedData(data, "icon.png", damage); }, reason);
    // This icon is a whole PNG, so the refusal must come from its size alone: 4096 exceeds 1024.
    playWith(
        "Oversized", [&](const std::string& data) { MakeDataWith(data, {"icon.png"}, oversized); },
        "4096x4096 pixels, more than the 1024 a side");
}

TEST_F(ExecutableTest, ACommandLineItCannotFollowIsRefusedInOneLineWithNoWindow) {
    game = real.Launch({real.Display().Variable()}, {"--fullscreen"});
    EXPECT_EQ(game->Wait(), 2);
    EXPECT_EQ(game->Errors(), "brox: unknown switch --fullscreen; try brox --help\n");
    EXPECT_FALSE(real.Display().HasWindow());
    // No save was placed beforehand, so a folder here could only have been made by the refused
    // launch.
    EXPECT_FALSE(fs::exists(real.SaveFolder()));
}

TEST_F(ExecutableTest, InstalledItFindsItsData) {
    const TempFolder prefix;
    // Naming the component keeps this from replacing the manifest of an installation that was meant.
    ChildProcess install(
        {"cmake", "--install", Paths::Build(), "--prefix", prefix.Path(), "--component", "Unspecified"});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();
    EXPECT_THAT(prefix.Read("share/applications/brox.desktop"), HasSubstr("\nExec=brox\n"));
    // Loading the icon checks that it can be decoded, not merely that a file of that name was
    // installed.
    EXPECT_FALSE(engine::Image::load(prefix.Path() + "share/icons/hicolor/256x256/apps/brox.png").empty());

    real.executable = prefix.Path() + "bin/brox";
    game = real.LaunchInWindow();
    twin.Start();
    ASSERT_TRUE(Sees(real.ShowsBoard()));
    real.Display().CloseWindow();
    ExpectCleanExit();
}

} // namespace

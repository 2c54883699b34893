#include "game/model/SaveData.h"
#include "tests/support/RealGameTest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

// The built game keeps every copy that loads: the player's own, copied in from another machine while the game runs,
// outlives its quits; a file that a look shows to be plain is never taken for an empty one; and a quit that can't keep
// the copy before the latest keeps the latest and says what it cost.
namespace fs = std::filesystem;

namespace {

constexpr const char* SAVES[] = {"gzk2.sav", "gzk2previous.sav"};

class KeptCopiesTest : public RealGameTest {
protected:
    std::string File(const char* name) const { return real.SaveFolder() + name; }

    int CompletedLevelsAtTheNextStart() {
        real.GiveSaveToTwin();
        twin.LaunchUntilSaveLoaded();
        return twin.Save().GetNbCompletedLevels();
    }
};

} // namespace

// A new machine: the player starts the game on an empty folder, sees the first level, copies the save folder of the old
// machine in, and quits.
TEST_F(KeptCopiesTest, APlayersFolderCopiedInWhileTheGameRunsOutlivesTwoQuits) {
    const TempFolder oldMachine;
    twin.StartAsReturningPlayer();
    real.TakeSaveFromTwin();
    fs::copy_file(File("gzk2.sav"), File("gzk2previous.sav"), fs::copy_options::overwrite_existing);
    for (const char* save : SAVES)
        fs::rename(File(save), oldMachine.Path() + save);
    fs::remove_all(real.SaveFolder());
    fs::create_directories(real.SaveFolder());
    real.GiveSaveToTwin();
    twin.Start();

    game = real.LaunchInWindow();
    ASSERT_TRUE(Sees(real.ShowsBoard()));
    for (const char* save : SAVES)
        fs::copy_file(oldMachine.Path() + save, File(save));
    const auto copiedIn = real.ReadSaveFolder();
    real.Display().CloseWindow();
    EXPECT_EQ(game->Wait(), EXIT_FAILURE);
    EXPECT_EQ(game->Errors(), "Error: error saving knSaveData: " + File("gzk2.sav") +
                                  " was put there while the game ran, and the game will play from it at its next "
                                  "start\n");
    EXPECT_EQ(real.ReadSaveFolder(), copiedIn);

    real.GiveSaveToTwin();
    twin.Start();
    game = real.LaunchInWindow();
    ASSERT_TRUE(Sees(real.Shows("play")));
    real.Display().CloseWindow();
    ExpectCleanExit();
    EXPECT_EQ(engine::files::read(File("gzk2previous.sav")), engine::files::read(oldMachine.Path() + "gzk2.sav"))
        << "the player's copy is the one before the latest";
    EXPECT_EQ(CompletedLevelsAtTheNextStart(), GameDriver::NB_OPENING_LEVELS);
}

// A backup that links the copy before the latest, or a change of its permissions or times, leaves its bytes as the
// start found them: it is still the game's own, and the quit gives the newest copy its turn to that name as usual.
TEST_F(KeptCopiesTest, AChangeOfTheCopyBeforeTheLatestThatLeavesItsBytesBeIsNoCopyFromOutside) {
    real.TakeSaveAndAnOlderCopy();
    real.GiveSaveToTwin();
    twin.Start();
    game = real.LaunchInWindow();
    ASSERT_TRUE(Sees(real.Shows("play")));
    const std::string previous = File("gzk2previous.sav");
    const TempFolder backup;
    ASSERT_EQ(::chmod(previous.c_str(), 0600), 0);
    ASSERT_EQ(::link(previous.c_str(), (backup.Path() + "gzk2previous.sav").c_str()), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, previous.c_str(), nullptr, 0), 0);
    const std::optional<engine::Bytes> latest = engine::files::read(File("gzk2.sav"));
    real.Display().CloseWindow();
    ExpectCleanExit();
    EXPECT_EQ(engine::files::read(previous), latest);
    EXPECT_EQ(CompletedLevelsAtTheNextStart(), GameDriver::NB_OPENING_LEVELS);
}

// The look at the newest copy shows a plain file, so an open refused for a reason that describes none is the system's
// trouble, and the start stops as for a failing disk, rather than take the copy for an empty one and play afresh.
TEST_F(KeptCopiesTest, AnOpenRefusedForAReasonThatDescribesNoPlainFileStopsTheStart) {
    real.TakeSaveAndAnOlderCopy();
    for (const auto& [error, name] : {std::pair(ELOOP, "ELOOP"), std::pair(ENXIO, "ENXIO"), std::pair(ENODEV, "ENODEV"),
                                      std::pair(EISDIR, "EISDIR")}) {
        SCOPED_TRACE(name);
        const auto files = real.ReadSaveFolder();
        // Quiet, as its stderr is the game's.
        real.starter = real.FailingFirstCall("gzk2.sav", "openat", name, {"-qq"});
        game = real.Launch({"SDL_VIDEODRIVER=offscreen"});
        EXPECT_EQ(game->Wait(), EXIT_FAILURE) << game->Errors();
        EXPECT_EQ(game->Errors(),
                  "Error: cannot read the save " + File("gzk2.sav") + ": " + std::strerror(error) + "\n");
        EXPECT_EQ(real.ReadSaveFolder(), files);
        real.starter.clear();
    }
    EXPECT_EQ(CompletedLevelsAtTheNextStart(), GameDriver::NB_OPENING_LEVELS);
}

// The tracer joins the game once it has read the save, so that the move that fails is the first of the quit's moves
// from the current name: the newest copy's turn to the previous name. The quit's block takes the current name all the
// same, and loads.
TEST_F(KeptCopiesTest, AQuitWhoseTurnFailsKeepsTheLatestAndSaysThatTheCopyBeforeIsLost) {
    real.TakeSaveAndAnOlderCopy();
    const std::optional<engine::Bytes> older = engine::files::read(File("gzk2previous.sav"));
    for (const auto& [error, name] : {std::pair(EIO, "EIO"), std::pair(ENOSPC, "ENOSPC")}) {
        SCOPED_TRACE(name);
        game = real.LaunchUntilSaveRead();
        ChildProcess tracer(
            real.FailingFirstCall("gzk2.sav", "rename,renameat,renameat2", name, {"-p", std::to_string(game->Id())}));
        // It says when it has joined.
        ASSERT_TRUE(WaitUntil([&] { return tracer.Errors().find("attached") != std::string::npos; }))
            << tracer.Errors();

        game->Signal(SIGTERM);
        EXPECT_EQ(game->Wait(), EXIT_SUCCESS) << game->Errors();
        EXPECT_EQ(game->Errors(), "Error: the save before the latest is not kept, as " + File("gzk2.sav") +
                                      " could not be moved to " + File("gzk2previous.sav") + ": " +
                                      std::strerror(error) + "\n");
        tracer.Wait();
        EXPECT_EQ(engine::files::read(File("gzk2previous.sav")), older);
        EXPECT_FALSE(fs::exists(File("gzk2new.sav")));
        EXPECT_EQ(CompletedLevelsAtTheNextStart(), GameDriver::NB_OPENING_LEVELS);
    }
}

#include "game/model/SaveData.h"
#include "tests/support/DamagedData.h"
#include "tests/support/RealGame.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

class FailingDiskTest : public testing::Test {
protected:
    /// Starts the game without a window, lets it read the save, has the mishap strike, if any, and ends the game as a
    /// player would.
    std::unique_ptr<ChildProcess> PlayOnce(const std::function<void()>& mishap = {}) {
        auto game = real.LaunchUntilSaveRead();
        if (mishap)
            mishap();
        game->Signal(SIGTERM);
        return game;
    }

    /// The progress of the returning player that the twin made is all there.
    void ExpectProgressKept() {
        real.GiveSaveToTwin();
        real.twin.LaunchUntilSaveLoaded();
        EXPECT_EQ(real.twin.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
    }

    RealGame real;
};

// A player whose folder holds only the previous copy, as after a set-aside, quits on a full disk, then again once there
// is room: the copy that loaded both times must survive, and the failed quit must say so.
TEST_F(FailingDiskTest, AQuitOnAFullDiskSaysSoAndLeavesNothingThatReplacesTheCopyThatLoaded) {
    real.twin.StartAsReturningPlayer();
    real.TakeSaveFromTwin();
    const std::string folder = real.SaveFolder();
    const std::optional<engine::Bytes> saved = engine::files::read(folder + "gzk2.sav");
    ASSERT_TRUE(saved);
    const SmallDisk disk(folder);
    if (!disk.IsMounted())
        GTEST_SKIP() << "this user may not mount a small disk";
    ASSERT_TRUE(engine::files::write(folder + "gzk2previous.sav", *saved));
    disk.Fill();

    const auto full = PlayOnce();
    EXPECT_EQ(full->Wait(), EXIT_FAILURE) << full->Errors();
    EXPECT_EQ(full->Errors(),
              "Error: error saving knSaveData: cannot write " + folder + "gzk2new.sav: No space left on device\n");
    EXPECT_FALSE(fs::exists(folder + "gzk2new.sav")) << "what the write left behind";

    disk.Free();
    const auto roomy = PlayOnce();
    EXPECT_EQ(roomy->Wait(), EXIT_SUCCESS) << roomy->Errors();
    EXPECT_EQ(engine::files::read(folder + "gzk2previous.sav"), saved) << "the copy that loaded";
    fs::remove(folder + "gzk2.sav");
    ExpectProgressKept();
}

// The save folder goes wrong under the running game. Its quit must say which folder and why in one line and end with 1,
// and leave every file as it was, so that the player who puts the folder right has the progress back.
TEST_F(FailingDiskTest, AQuitIntoAFolderThatWentWrongSaysWhyAndLeavesEveryFileAsItWas) {
    struct Mishap {
        const char* kind;
        std::function<void(const std::string& folder, const std::string& aside)> strike;
        std::function<std::string(const std::string& folder)> error;
        std::function<void(const std::string& folder, const std::string& aside)> mend;
    };
    const Mishap mishaps[] = {
        {"made read-only",
         [](const auto& folder, const auto&) {
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const auto& folder) { return folder + ": it may not be written: Permission denied"; },
         [](const auto& folder, const auto&) { fs::permissions(folder, fs::perms::owner_all); }},
        {"replaced by a file",
         [](const auto& folder, const auto& aside) {
             fs::rename(folder, aside);
             std::ofstream(fs::path(folder).parent_path()) << "theirs";
         },
         [](const auto& folder) {
             return folder + ": it cannot be made: " + fs::path(folder).parent_path().string() + " is not a folder";
         },
         [](const auto& folder, const auto& aside) {
             const fs::path file = fs::path(folder).parent_path();
             EXPECT_EQ(engine::files::read(file), (engine::Bytes{'t', 'h', 'e', 'i', 'r', 's'}))
                 << "the file in its place";
             fs::remove(file);
             fs::rename(aside, folder);
         }},
    };
    real.twin.StartAsReturningPlayer();
    const std::string folder = real.SaveFolder();
    const std::string aside = fs::path(folder).parent_path().string() + ".aside";
    for (const Mishap& mishap : mishaps) {
        SCOPED_TRACE(mishap.kind);
        real.TakeSaveFromTwin();
        // Root may write wherever it likes.
        real.PlayAsOrdinaryUser();
        const auto files = real.ReadSaveFolder();

        const auto game = PlayOnce([&] { mishap.strike(folder, aside); });
        EXPECT_EQ(game->Wait(), EXIT_FAILURE) << game->Errors();
        EXPECT_EQ(game->Errors(), "Error: error saving knSaveData: cannot save in " + mishap.error(folder) + "\n");
        mishap.mend(folder, aside);
        EXPECT_EQ(real.ReadSaveFolder(), files);
        ExpectProgressKept();
    }
}

// An import that could not place the legacy levels, for want of a pack file, leaves a reminder to place them later. On
// a disk that has no file left to give, the reminder can't be made while the save still can, in the place of an empty
// leftover: that save must not be written, as it would hide the legacy levels for good, and the quit must say why.
TEST_F(FailingDiskTest, NoSaveHidesALegacySaveWhoseImportCouldNotLeaveItsReminder) {
    const TempFolder elsewhere;
    const std::string installed = real.executable;
    real.executable = CopyGameWithDamagedData(elsewhere.Path(), "levels/classic.packs.knz", Damage::Removed);
    const std::string folder = real.SaveFolder();
    fs::create_directories(folder);
    const SmallDisk disk(folder, "size=256k,nr_inodes=8");
    if (!disk.IsMounted())
        GTEST_SKIP() << "this user may not mount a small disk";
    // The version, the sound on and the introduction seen, which completes the opening levels.
    const engine::Bytes legacy = {4, 0, 0, 0, 1, 1};
    ASSERT_TRUE(engine::files::write(folder + "gzk.sav", legacy));
    for (const char* name : {"brox.lock", "gzk2new.sav"})
        ASSERT_TRUE(engine::files::write(folder + name, {}));
    disk.FillNames();

    const auto full = PlayOnce();
    EXPECT_EQ(full->Wait(), EXIT_FAILURE) << full->Errors();
    EXPECT_THAT(full->Errors(), testing::HasSubstr("Error: error saving knSaveData: cannot write " + folder +
                                                   "import.unfinished: No space left on device\n"));
    EXPECT_FALSE(fs::exists(folder + "gzk2.sav"));

    disk.Free();
    const auto roomy = PlayOnce();
    EXPECT_EQ(roomy->Wait(), EXIT_SUCCESS) << roomy->Errors();
    real.executable = installed;
    ExpectProgressKept();
}

} // namespace

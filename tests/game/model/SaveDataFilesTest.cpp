#include "engine/system/Director.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/save/knScramble.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/support/FailingCall.h"
#include "tests/support/FolderContents.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

using testing::ElementsAre;

// A save that the system fails to read for a moment, for want of memory or descriptors or on a failing disk, is no
// damage: nothing in the folder may change for it, neither at the start nor at a save, and the next run plays on.
namespace {

struct Fault {
    SystemCall call;
    int error;
    const char* file;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << "call " << static_cast<int>(fault.call) << " on " << fault.file << ": " << std::strerror(fault.error);
}

/// Every way in which the system fails a read for a moment, on the newest copy. A look shows a plain file, so an open
/// refused for a reason that describes none is such a failure too.
std::vector<Fault> FaultsOnTheSave() {
    std::vector<Fault> faults;
    for (const SystemFault& read : FAILED_READS)
        faults.push_back({read.call, read.error, "gzk2.sav"});
    for (const int noPlainFile : {ELOOP, ENXIO, ENODEV, EISDIR})
        faults.push_back({SystemCall::Open, noPlainFile, "gzk2.sav"});
    return faults;
}

class SaveDataFilesTest : public testing::Test {
protected:
    /// The newest copy holds the opening levels; the one before holds a single level of another pack.
    SaveDataFilesTest() {
        game.StartAsReturningPlayer();
        SaveData older;
        older.AddCompletedLevel(Packs::Get->GetPack("B"), 0);
        game.Kill();
        engine::Bytes block;
        knSaveRWWrapperVector memory(block);
        knSave::Save(memory, older);
        knScramble(block);
        game.SaveFolder().Write("gzk2previous.sav", std::string(block.begin(), block.end()));
    }

    std::string Path(const char* file) const { return game.SaveFolder().Path() + file; }

    void ExpectToPlayOnFromTheNewestCopy() {
        game.LaunchUntilSaveLoaded();
        EXPECT_FALSE(game->GetDirector().hasFailed());
        EXPECT_EQ(game.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
        EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
        game.Kill();
    }

    GameDriver game;
};

} // namespace

TEST_F(SaveDataFilesTest, ASaveThatTheSystemFailsToReadStopsTheStartWithTheFolderAsItWas) {
    for (const Fault& fault : FaultsOnTheSave()) {
        SCOPED_TRACE(testing::PrintToString(fault));
        const auto files = ReadFolder(game.SaveFolder().Path());
        {
            const FailingCall failing(fault.call, std::string("/") + fault.file, fault.error);
            game.LaunchUntilSaveLoaded();
            EXPECT_EQ(failing.Failures(), 1);
        }
        EXPECT_THAT(game.Log().TakeErrors(),
                    ElementsAre("cannot read the save " + Path(fault.file) + ": " + std::strerror(fault.error)));
        EXPECT_TRUE(game->GetDirector().hasFailed());
        EXPECT_FALSE(game.Save().SaveGame());
        game.Kill();
        EXPECT_EQ(ReadFolder(game.SaveFolder().Path()), files);
        ExpectToPlayOnFromTheNewestCopy();
    }
}

// The save reads the current copy to tell whether it may take the previous one's place, and looks at every name: a copy
// that it can't read must not be set aside as damaged, nor anything be moved or written.
TEST_F(SaveDataFilesTest, ASaveThatCannotReadACopyFailsWithTheReasonAndChangesNothing) {
    std::vector<Fault> faults = FaultsOnTheSave();
    faults.push_back({SystemCall::Stat, EIO, "gzk2new.sav"});
    faults.push_back({SystemCall::Stat, EIO, "gzk2previous.sav"});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(testing::PrintToString(fault));
        game.LaunchUntilSaveLoaded();
        const auto files = ReadFolder(game.SaveFolder().Path());
        {
            const FailingCall failing(fault.call, std::string("/") + fault.file, fault.error);
            EXPECT_FALSE(game.Save().SaveGame());
            EXPECT_EQ(failing.Failures(), 1);
        }
        const char* look = fault.call == SystemCall::Stat ? "look at " : "read ";
        EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("error saving knSaveData: cannot " + std::string(look) +
                                                         Path(fault.file) + ": " + std::strerror(fault.error)));
        EXPECT_TRUE(game.Save().HasLastSaveFailed());
        EXPECT_EQ(ReadFolder(game.SaveFolder().Path()), files);
        game.Kill();
        ExpectToPlayOnFromTheNewestCopy();
    }
}

// The legacy save is read through the same transport, when there is no save and when a later start completes the
// levels that an import left out: a read that fails there stops the start too, and the reminder stays.
TEST_F(SaveDataFilesTest, ALegacySaveThatTheSystemFailsToReadStopsTheStart) {
    for (const char* save : {"gzk2.sav", "gzk2previous.sav"})
        std::filesystem::remove(Path(save));
    // The version, the sound on and the introduction seen.
    game.SaveFolder().Write("gzk.sav", std::string{4, 0, 0, 0, 1, 1});
    for (const bool catchingUp : {false, true}) {
        SCOPED_TRACE(catchingUp ? "catching up" : "importing");
        if (catchingUp) {
            game.LaunchUntilSaveLoaded();
            ASSERT_TRUE(game.Save().SaveGame());
            game.Kill();
            game.SaveFolder().Write("import.unfinished", "");
        }
        const auto files = ReadFolder(game.SaveFolder().Path());
        {
            const FailingCall failing(SystemCall::Read, "/gzk.sav", EIO);
            game.LaunchUntilSaveLoaded();
            EXPECT_EQ(failing.Failures(), 1);
        }
        EXPECT_THAT(game.Log().TakeErrors(),
                    ElementsAre("cannot read the save " + Path("gzk.sav") + ": Input/output error"));
        EXPECT_TRUE(game->GetDirector().hasFailed());
        EXPECT_FALSE(game.Save().SaveGame());
        game.Kill();
        EXPECT_EQ(ReadFolder(game.SaveFolder().Path()), files);
    }
}

// The player copies the save folder of another machine in while the game runs, or the start's look at the newest copy
// answered that there was none: either way the game never saw that copy. No save pushes it out, each says where it is,
// and the next start plays from it.
TEST_F(SaveDataFilesTest, ACopyThatTheGameNeverSawIsPlayedAtTheNextStartAndNoSavePushesItOut) {
    const std::string line = "error saving knSaveData: " + Path("gzk2.sav") +
                             " was put there while the game ran, and the game will play from it at its next start";
    for (const bool copiedIn : {false, true}) {
        SCOPED_TRACE(copiedIn ? "copied in" : "missed by the look");
        if (copiedIn) {
            const TempFolder elsewhere;
            for (const char* file : {"gzk2.sav", "gzk2previous.sav"})
                std::filesystem::rename(Path(file), elsewhere.Path() + file);
            game.LaunchUntilSaveLoaded();
            EXPECT_EQ(game.Save().GetNbCompletedLevels(), 0);
            for (const char* file : {"gzk2.sav", "gzk2previous.sav"})
                std::filesystem::copy_file(elsewhere.Path() + file, Path(file));
        } else {
            const FailingCall missed(SystemCall::Stat, "/gzk2.sav", ENOENT);
            game.LaunchUntilSaveLoaded();
            EXPECT_EQ(missed.Failures(), 1);
            EXPECT_EQ(game.Save().GetNbCompletedLevels(), 1) << "the copy before the newest";
        }
        const auto files = ReadFolder(game.SaveFolder().Path());
        for (int save = 0; save < 2; ++save) {
            EXPECT_FALSE(game.Save().SaveGame());
            EXPECT_TRUE(game.Save().HasLastSaveFailed());
            EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(line));
        }
        game.Kill();
        EXPECT_EQ(ReadFolder(game.SaveFolder().Path()), files);

        game.LaunchUntilSaveLoaded();
        EXPECT_EQ(game.Save().GetNbCompletedLevels(), GameDriver::NB_OPENING_LEVELS);
        EXPECT_TRUE(game.Save().SaveGame());
        game.Kill();
        ExpectToPlayOnFromTheNewestCopy();
    }
}

/*
 * Takes a save folder, changes it behind the holder's back and takes it again, as a game does
 * before each save. Take returns nothing when the folder is held and otherwise the reason in
 * words. Success alone is not trusted: a separate FolderLock then has to find the lock held by
 * another. Some tests also make system calls fail, to tell passing trouble from a real second
 * copy.
 */
#include "platform/desktop/HeldSaveFolder.h"

#include "tests/support/FailingCall.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// A save folder held as a running game holds it, and what may happen to it before the next save.
class HeldSaveFolderTest : public testing::Test {
protected:
    // Each test starts with the folder made and its lock held.
    HeldSaveFolderTest() { EXPECT_EQ(held.Take(), std::nullopt); }

    std::string Lock() const { return save + FolderLock::FILE_NAME; }

    /// Whatever has the folder's name goes, and never what a link leads to.
    void Clear() const {
        // Has to be the name without the slash: "brox/" would lead through a link to its target,
        // while "brox" is the link itself.
        fs::remove_all(name);
        fs::remove_all(elsewhere);
    }

    // The paths below are built from this one, so it comes first. `held` comes last and is
    // therefore destroyed first, while the folder is still there.
    TempFolder temp;
    const std::string name = temp.Path() + "brox";
    const std::string save = name + "/";
    const std::string elsewhere = temp.Path() + "elsewhere/";
    HeldSaveFolder held{save, "Puzzle"};
};

TEST_F(HeldSaveFolderTest, WhateverTookTheFoldersPlaceTheSaveGoesOnlyWhereItHoldsTheLock) {
    const struct {
        const char* change;
        std::function<void()> make;
        std::string reason;
        // The folder whose lock must be held afterwards, which is the link's target where a link
        // took the place. Empty where Take has to fail.
        std::string locked;
    } cases[] = {
        {"removed", [&] { Clear(); }, "", save},
        {"replaced by another folder", [&] { Clear(), fs::create_directory(save); }, "", save},
        {"replaced by a link to a folder",
         [&] { Clear(), fs::create_directory(elsewhere), fs::create_directory_symlink(elsewhere, name); }, "",
         elsewhere},
        {"replaced by a file", [&] { Clear(), temp.Write("brox", ""); },
         "it cannot be made: " + name + " is not a folder", ""},
        {"replaced by a link to nothing", [&] { Clear(), fs::create_symlink(elsewhere, name); },
         "it cannot be made: " + name + " is a link to nothing", ""},
        {"its lock file removed", [&] { fs::remove(Lock()); }, "", save},
        {"its lock file replaced by a link",
         [&] { fs::remove(Lock()), fs::create_directory(elsewhere), fs::create_symlink(elsewhere + "lock", Lock()); },
         "its lock " + save + FolderLock::FILE_NAME + " cannot be taken: it is a link", ""},
    };
    for (const auto& [change, make, reason, locked] : cases) {
        SCOPED_TRACE(change);
        make();
        const std::optional<std::string> why = held.Take();
        EXPECT_EQ(why.value_or(""), reason);
        if (!locked.empty()) {
            EXPECT_TRUE(FolderLock(locked).IsHeldByAnother());
        }
        // A failure must not pass for success the next time, nor a fresh lock be mistaken for
        // another copy's.
        EXPECT_EQ(held.Take(), why) << "the second save finds the same";

        // Brings back the state the next case starts from, so a failure here ends the test.
        Clear();
        ASSERT_EQ(held.Take(), std::nullopt);
    }
}

// A look at the lock that fails for a moment says so, and not that another copy runs: this one's own lock would refuse
// it if it took the lock again. The lock stays held.
TEST_F(HeldSaveFolderTest, ALookAtTheLockThatTheSystemFailsIsNoSecondCopy) {
    {
        // Unlike an interruption, this error is reported. It ends with the block, before the lock
        // is tested again.
        const FailingCall failing(SystemCall::Stat, std::string("/") + FolderLock::FILE_NAME, EIO);
        EXPECT_EQ(held.Take(), "its lock " + Lock() + " cannot be looked at: Input/output error");
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_TRUE(FolderLock(save).IsHeldByAnother());
    EXPECT_EQ(held.Take(), std::nullopt);
}

// A call that a signal interrupts is made again, so a start or a save takes the folder as if nothing had happened,
// whatever call of the folder's making, look, lock or test of rights it was.
TEST_F(HeldSaveFolderTest, EveryCallThatASignalInterruptsIsMadeAgain) {
    constexpr SystemCall calls[] = {SystemCall::Mkdir, SystemCall::Stat, SystemCall::Access, SystemCall::Open,
                                    SystemCall::Flock};
    for (const SystemCall call : calls) {
        SCOPED_TRACE(testing::Message() << "call " << static_cast<int>(call));
        // Nothing of "deep/brox/" exists yet, so the first Take has both folders to make. In the
        // fixture's own folder no Mkdir would be needed.
        const TempFolder fresh;
        const std::string folder = fresh.Path() + "deep/brox/";
        std::vector<std::unique_ptr<FailingCall>> interruptions;
        for (const char* path : {"/deep", "/brox", "/brox/", "/brox.lock"})
            interruptions.push_back(
                std::make_unique<FailingCall>(call, path, EINTR, FailingCall::EVERY_TIME, FailingCall::EVERY_OTHER));
        HeldSaveFolder other(folder, "Puzzle");
        EXPECT_EQ(other.Take(), std::nullopt) << "made and locked";
        EXPECT_EQ(other.Take(), std::nullopt) << "still in place";
        // Without its lock file the folder has to be locked anew, so the third Take goes through
        // opening and locking once more.
        ASSERT_EQ(::unlink((folder + FolderLock::FILE_NAME).c_str()), 0);
        EXPECT_EQ(other.Take(), std::nullopt) << "locked again";

        int interrupted = 0;
        for (const auto& interruption : interruptions)
            interrupted += interruption->Failures();
        // Had none of the paths matched a call, everything above would pass without testing
        // anything.
        EXPECT_GT(interrupted, 0) << "no such call was met";
        // Ends the interruptions, so that the check below is not disturbed by them.
        interruptions.clear();
        EXPECT_TRUE(FolderLock(folder).IsHeldByAnother());
    }
}

TEST_F(HeldSaveFolderTest, WhatKeepsAFolderFromBeingMadeIsSaidAsItIs) {
    const std::string loop = temp.Path() + "loop";
    // The link leads to itself, so following it can never end.
    fs::create_symlink(loop, loop);
    temp.Write("file", "");
    // One character more than a file name may have.
    const std::string tooLong = temp.Path() + std::string(NAME_MAX + 1, 'a');
    const struct {
        std::string folder;
        std::string reason;
    } cases[] = {
        {loop + "/brox/", loop + " is a link that cannot be followed: Too many levels of symbolic links"},
        {temp.Path() + "file/below/brox/", temp.Path() + "file is not a folder"},
        {tooLong + "/brox/", "File name too long"},
    };
    for (const auto& [folder, reason] : cases) {
        SCOPED_TRACE(folder);
        // Called without an object, so no lock plays a part here.
        EXPECT_EQ(HeldSaveFolder::Make(folder).value_or(""), reason);
    }
}

TEST_F(HeldSaveFolderTest, AnotherCopyThatTookTheFolderMadeAgainKeepsItWhileItRuns) {
    for (const char* change : {"folder", "lock file"}) {
        SCOPED_TRACE(change);
        fs::remove_all(change == std::string("folder") ? name : Lock());
        // Makes the folder again in the first round and changes nothing in the second, where only
        // the lock file is gone.
        fs::create_directories(save);
        // Succeeds although `held` has not let go: its lock is on the file that was removed, and
        // this one is on a new file of the same name.
        std::optional<FolderLock> other(std::in_place, save);
        ASSERT_EQ(other->GetState(), FolderLock::State::Held);

        EXPECT_THAT(held.Take().value_or(""), HasSubstr("another copy of Puzzle is already running"));
        EXPECT_THAT(held.Take().value_or(""), HasSubstr("already running"));
        // Lets the other lock go, after which the next Take gets the folder without a new
        // HeldSaveFolder.
        other.reset();
        EXPECT_EQ(held.Take(), std::nullopt);
        EXPECT_TRUE(FolderLock(save).IsHeldByAnother());
    }
}

} // namespace

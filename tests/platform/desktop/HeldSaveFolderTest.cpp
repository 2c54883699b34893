#include "platform/desktop/HeldSaveFolder.h"

#include "tests/support/FailingCall.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// A save folder held as a running game holds it, and what may happen to it before the next save.
class HeldSaveFolderTest : public testing::Test {
protected:
    HeldSaveFolderTest() { EXPECT_EQ(held.Take(), std::nullopt); }

    std::string Lock() const { return save + FolderLock::FILE_NAME; }

    /// Whatever has the folder's name goes, and never what a link leads to.
    void Clear() const {
        fs::remove_all(name);
        fs::remove_all(elsewhere);
    }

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
        EXPECT_EQ(held.Take(), why) << "the second save finds the same";

        Clear();
        ASSERT_EQ(held.Take(), std::nullopt);
    }
}

// A look at the lock that fails for a moment says so, and not that another copy runs: this one's own lock would refuse
// it if it took the lock again. The lock stays held.
TEST_F(HeldSaveFolderTest, ALookAtTheLockThatTheSystemFailsIsNoSecondCopy) {
    {
        const FailingCall failing(SystemCall::Stat, std::string("/") + FolderLock::FILE_NAME, EIO);
        EXPECT_EQ(held.Take(), "its lock " + Lock() + " cannot be looked at: Input/output error");
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_TRUE(FolderLock(save).IsHeldByAnother());
    EXPECT_EQ(held.Take(), std::nullopt);
}

TEST_F(HeldSaveFolderTest, WhatKeepsAFolderFromBeingMadeIsSaidAsItIs) {
    const std::string loop = temp.Path() + "loop";
    fs::create_symlink(loop, loop);
    temp.Write("file", "");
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
        EXPECT_EQ(HeldSaveFolder::Make(folder).value_or(""), reason);
    }
}

TEST_F(HeldSaveFolderTest, AnotherCopyThatTookTheFolderMadeAgainKeepsItWhileItRuns) {
    for (const char* change : {"folder", "lock file"}) {
        SCOPED_TRACE(change);
        fs::remove_all(change == std::string("folder") ? name : Lock());
        fs::create_directories(save);
        std::optional<FolderLock> other(std::in_place, save);
        ASSERT_EQ(other->GetState(), FolderLock::State::Held);

        EXPECT_THAT(held.Take().value_or(""), HasSubstr("another copy of Puzzle is already running"));
        EXPECT_THAT(held.Take().value_or(""), HasSubstr("already running"));
        other.reset();
        EXPECT_EQ(held.Take(), std::nullopt);
        EXPECT_TRUE(FolderLock(save).IsHeldByAnother());
    }
}

} // namespace

/*
 * Checks where Folders::Find looks for the game's data, using files in a temporary folder, and
 * where it puts saves and cache, using environment variables. A folder it cannot determine comes
 * back as an empty string.
 */
#include "platform/desktop/Folders.h"

#include "tests/support/FailingCall.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(FoldersTest, FindsTheDataInABuildTreeAndInAnInstallation) {
    const TempFolder temp;
    const std::string executable = temp.Write("bin/brox", "");
    EXPECT_EQ(Folders::Find(executable).data, "");
    temp.Write("share/brox/data/version", "1");
    EXPECT_EQ(Folders::Find(executable).data, temp.Path() + "share/brox/data/");
    // The installed data is still there, so this also shows that data beside the executable goes
    // first.
    temp.Write("bin/data/version", "1");
    EXPECT_EQ(Folders::Find(executable).data, temp.Path() + "bin/data/");

    // A look that a signal interrupts has seen nothing, and is made again.
    const FailingCall interrupted(SystemCall::Stat, "bin/data/", EINTR);
    EXPECT_EQ(Folders::Find(executable).data, temp.Path() + "bin/data/");
    EXPECT_EQ(interrupted.Failures(), 1);
}

TEST(FoldersTest, FollowsTheXdgVariablesAndFallsBackOnTheHomeFolder) {
    const ScopedVariable home("HOME", "/home/player");
    const ScopedVariable data("XDG_DATA_HOME", "/games/");
    // A relative path is passed over in favour of the home folder.
    const ScopedVariable cache("XDG_CACHE_HOME", "not/absolute");
    EXPECT_EQ(Folders::Find().save, "/games/brox/");
    EXPECT_EQ(Folders::Find().cache, "/home/player/.cache/brox/");

    // Hides the value set above: an empty variable counts as none.
    const ScopedVariable noData("XDG_DATA_HOME", "");
    EXPECT_EQ(Folders::Find().save, "/home/player/.local/share/brox/");
    const ScopedVariable noHome("HOME", "");
    EXPECT_EQ(Folders::Find().save, "");
}

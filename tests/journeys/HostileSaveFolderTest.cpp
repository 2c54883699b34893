/*
 * Leaves awkward things in the save folder, such as huge files, links, fifos, folders and files
 * without permissions, and checks that the built game neither loses the player's progress nor
 * touches what lies outside. The usual path is to launch the game until it has read the save, end
 * it with SIGTERM so that it saves, compare its error output, and then check the progress.
 * Something that can't serve as a save is often moved to a name ending in .unread1, so tests that
 * repeat clear that name after each round. A start that gives up must change nothing in the
 * folder.
 */
#include "framework/save/knSave.h"
#include "framework/save/knScramble.h"
#include "game/model/SaveData.h"
#include "tests/support/DamagedData.h"
#include "tests/support/FolderWatch.h"
#include "tests/support/HugeFile.h"
#include "tests/support/RealGame.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// The save folder of a returning player, with something in it that a new user's machine or an attacker left there.
class HostileSaveFolderTest : public testing::Test {
protected:
    HostileSaveFolderTest() {
        real.twin.StartAsReturningPlayer();
        real.TakeSaveFromTwin();
    }

    std::string File(const std::string& name) const { return real.SaveFolder() + name; }

    /// Starts the game without a window, lets it read the save, does what a test has to do meanwhile, ends it as a
    /// player would, and expects it to have said only this error, if any.
    void PlayOnce(const std::string& error, const std::function<void()>& meanwhile = {}) {
        // From here on the game has read its save, so whatever meanwhile does can only affect the
        // writing at the end.
        const auto game = real.LaunchUntilSaveRead();
        if (meanwhile)
            meanwhile();
        game->Signal(SIGTERM);
        EXPECT_EQ(game->Wait(), EXIT_SUCCESS) << game->Errors();
        // With no error expected, other output is allowed as long as the word Error is absent;
        // with one expected, it must be the whole output.
        if (error.empty())
            EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("Error"))) << game->Errors();
        else
            EXPECT_EQ(game->Errors(), "Error: " + error + "\n");
    }

    RealGame real;
};

TEST_F(HostileSaveFolderTest, AHugeSaveIsSetAsideAndTheIntactPreviousOneIsPlayed) {
    fs::copy_file(File("gzk2.sav"), File("gzk2previous.sav"), fs::copy_options::overwrite_existing);
    // Growing a file with truncate writes no data: the added length reads as zeros, so the test
    // need not write forty gigabytes.
    ASSERT_EQ(::truncate(File("gzk2.sav").c_str(), FORTY_GIGABYTES), 0);
    PlayOnce("a save is too large to be read, and is kept as " + File("gzk2.sav.unread1"));
    EXPECT_EQ(fs::file_size(File("gzk2.sav.unread1")), FORTY_GIGABYTES);
    fs::remove(File("gzk2.sav.unread1"));
    real.ExpectProgressKept();
}

TEST_F(HostileSaveFolderTest, WhateverIsLeftUnderTheNewSavesNameTheSaveIsWrittenInTheFolder) {
    struct Leftover {
        const char* kind;
        std::function<void(const std::string& path, const std::string& outside)> leave;
        const char* error;
    };
    // An empty error means that the game is to replace the leftover without a word; the others
    // give the start of the line, which the loop completes with the new path.
    const Leftover leftovers[] = {
        {"a link to a file elsewhere", [](const auto& path, const auto& outside) { fs::create_symlink(outside, path); },
         "a link had a save's name, and is kept as "},
        {"a read-only file",
         [](const auto& path, const auto&) {
             engine::files::write(path, engine::Bytes{'o', 'l', 'd'});
             fs::permissions(path, fs::perms::owner_read);
         },
         ""},
        {"a fifo", [](const auto& path, const auto&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, ""},
        {"a folder", [](const auto& path, const auto&) { fs::create_directories(path + "/inside"); },
         "a folder had a save's name, and is kept as "},
    };
    const TempFolder elsewhere;
    const std::string outside = elsewhere.Write("theirs", "keep");
    for (const Leftover& leftover : leftovers) {
        SCOPED_TRACE(leftover.kind);
        leftover.leave(File("gzk2new.sav"), outside);
        const std::string error = leftover.error;
        PlayOnce(error.empty() ? error : error + File("gzk2new.sav.unread1"));
        // A save written through the link would have ended up in this file.
        EXPECT_EQ(elsewhere.Read("theirs"), "keep");
        // Frees the name for the next round, which expects the number 1 again. Where nothing was
        // set aside, remove_all finds nothing and reports no error.
        fs::remove_all(File("gzk2new.sav.unread1"));
        real.ExpectProgressKept();
    }
}

TEST_F(HostileSaveFolderTest, NoEntryUnderTheCurrentOrPreviousSavesNameBlocksASave) {
    struct Entry {
        const char* kind;
        std::function<void(const std::string& path, const std::string& outside)> leave;
        /// The start of the line that sets it aside; a fifo is replaced.
        std::string kept;
    };
    const Entry entries[] = {
        {"a folder", [](const auto& path, const auto&) { fs::create_directories(path + "/inside"); },
         "a folder had a save's name"},
        {"a fifo", [](const auto& path, const auto&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, ""},
        {"a dangling link", [](const auto& path, const auto& outside) { fs::create_symlink(outside + "/gone", path); },
         "a link had a save's name"},
        {"a link to a folder", [](const auto& path, const auto& outside) { fs::create_symlink(outside, path); },
         "a link had a save's name"},
    };
    const TempFolder elsewhere;
    elsewhere.Write("theirs", "keep");
    for (const char* name : {"gzk2.sav", "gzk2previous.sav"}) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(std::string(entry.kind) + " as " + name);
            // The progress is left in the other copy.
            if (name == std::string("gzk2.sav"))
                fs::rename(File("gzk2.sav"), File("gzk2previous.sav"));
            else
                fs::remove(File("gzk2previous.sav"));
            // The name has just been vacated, which mkfifo and create_symlink need, as both fail
            // on an existing path.
            entry.leave(File(name), elsewhere.Path());
            PlayOnce(entry.kept.empty() ? "" : entry.kept + ", and is kept as " + File(name) + ".unread1");
            // Each later run must save too.
            PlayOnce("");
            EXPECT_EQ(elsewhere.Read("theirs"), "keep");
            // Catches a write through the dangling link, which would have created the file gone
            // next to theirs.
            EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), fs::directory_iterator{}), 1)
                << "nothing written beside it";
            fs::remove_all(File(std::string(name) + ".unread1"));
            real.ExpectProgressKept(2);
        }
    }
}

// A link under a save's name is never taken for a copy, whatever it points to: the player's own copy is played, nothing
// is moved over it, and the file that the link points to is neither read into the game nor changed.
TEST_F(HostileSaveFolderTest, ALinkToAnotherSaveIsSetAsideAndNeverTakesThePlayersCopy) {
    const TempFolder elsewhere;
    const std::string text = R"({"NbRuns":1000,"PlayTime":99999})"
                             "\n";
    // Builds a save that would pass as genuine, so that only its being a link can keep it out. The
    // integrity value is computed over the plain text, appended to it, and the whole is scrambled
    // last; scrambling first would make the value cover the wrong bytes.
    engine::Bytes theirs(text.begin(), text.end());
    for (const std::uint8_t byte : knSave::_ComputeIntegrityValue(theirs))
        theirs.push_back(byte);
    knScramble(theirs);
    const std::string target = elsewhere.Write("theirs.sav", std::string(theirs.begin(), theirs.end()));
    // Leaves the progress under the previous name alone, while the link takes the new save's name
    // and nothing is called gzk2.sav.
    fs::rename(File("gzk2.sav"), File("gzk2previous.sav"));
    fs::create_symlink(target, File("gzk2new.sav"));
    const std::optional<engine::Bytes> previous = engine::files::read(File("gzk2previous.sav"));

    // The game reads the save either in its folder or through the link, where a game that follows links reads it.
    const FolderWatch loading(real.SaveFolder(), IN_ACCESS);
    const FolderWatch throughTheLink(elsewhere.Path(), IN_ACCESS);
    const auto game = real.Launch({"SDL_VIDEODRIVER=offscreen"});
    // An ended game also stops the wait, so that an early exit shows up in the checks below
    // instead of as a timeout.
    ASSERT_TRUE(WaitUntil([&] { return loading.HasHeard() || throughTheLink.HasHeard() || game->HasEnded(); }));
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), EXIT_SUCCESS) << game->Errors();
    EXPECT_EQ(game->Errors(), "Error: a link had a save's name, and is kept as " + File("gzk2new.sav.unread1") + "\n");
    EXPECT_EQ(engine::files::read(File("gzk2previous.sav")), previous);
    EXPECT_EQ(engine::files::read(target), theirs);
    // The link itself was renamed and still points to the same file; no copy of its target took
    // its place.
    EXPECT_EQ(fs::read_symlink(File("gzk2new.sav.unread1")), target);
    fs::remove(File("gzk2new.sav.unread1"));
    real.ExpectProgressKept();
}

TEST_F(HostileSaveFolderTest, AStartThatGivesUpLeavesTheFolderAsItWas) {
    // Hides the Damage of the test support within this test, which is why that one is written
    // ::Damage below.
    struct Damage {
        const char* kind;
        std::function<void()> make;
    };
    const Damage damages[] = {
        {"a huge save before an intact one",
         [this] {
             fs::copy_file(File("gzk2.sav"), File("gzk2previous.sav"), fs::copy_options::overwrite_existing);
             ASSERT_EQ(::truncate(File("gzk2.sav").c_str(), FORTY_GIGABYTES), 0);
         }},
        {"saves that can't be read",
         [this] {
             engine::files::write(File("gzk2.sav"), engine::Bytes{'b', 'a', 'd'});
             engine::files::write(File("gzk2previous.sav"), engine::Bytes{'o', 'l', 'd'});
         }},
        {"a huge legacy save alone",
         [this] {
             for (const char* save : {"gzk2.sav", "gzk2new.sav", "gzk2previous.sav"})
                 fs::remove(File(save));
             engine::files::write(File("gzk.sav"), engine::Bytes{});
             ASSERT_EQ(::truncate(File("gzk.sav").c_str(), FORTY_GIGABYTES), 0);
         }},
    };
    const TempFolder elsewhere;
    // The missing font is what makes every start below give up, whatever state the saves are in.
    real.executable = CopyGameWithDamagedData(elsewhere.Path(), "sd/fonts/eu.fnt", ::Damage::Removed);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        real.TakeSaveFromTwin();
        damage.make();
        std::map<fs::path, std::uintmax_t> sizes;
        for (const fs::path& file : fs::directory_iterator(real.SaveFolder()))
            sizes[file] = fs::file_size(file);
        const auto saves = real.ReadSaveFolder();

        const auto game = real.Launch({"SDL_VIDEODRIVER=offscreen"});
        EXPECT_EQ(game->Wait(), EXIT_FAILURE);
        // The font is the only complaint: a save set aside would have added a line of its own.
        EXPECT_EQ(game->Errors(), "Error: cannot read the font fonts/eu.fnt\n");
        EXPECT_EQ(real.ReadSaveFolder(), saves);
        for (const auto& [file, size] : sizes) {
            // With an error code, file_size gives the largest possible value for a missing file
            // instead of throwing, so a vanished file fails the comparison.
            std::error_code missing;
            EXPECT_EQ(fs::file_size(file, missing), size) << file;
        }
        for (const fs::path& file : fs::directory_iterator(real.SaveFolder()))
            fs::remove(file);
    }
}

TEST_F(HostileSaveFolderTest, ASaveThatMayNotBeReadStopsTheGameWithEveryFileLeftAsItIs) {
    // Root reads any file, so the game runs as a plain user who owns the folder and not the save.
    real.PlayAsOrdinaryUser();
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(File("gzk2.sav").c_str(), 0, 0), 0);
    }
    fs::permissions(File("gzk2.sav"), fs::perms::none);
    // Some users without root's id still pass permission checks by a capability; the refusal can't
    // be brought about for them.
    if (geteuid() != 0 && ::access(File("gzk2.sav").c_str(), R_OK) == 0)
        GTEST_SKIP() << "this user reads files whatever their permissions, and is not root to become another";

    const auto saves = real.ReadSaveFolder();
    const auto game = real.Launch({"SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(game->Wait(), EXIT_FAILURE) << game->Errors();
    EXPECT_EQ(game->Errors(), "Error: cannot read the save " + File("gzk2.sav") + ": Permission denied\n");
    EXPECT_EQ(real.ReadSaveFolder(), saves);
}

TEST_F(HostileSaveFolderTest, ASaveFolderRemovedWhileTheGameRunsIsMadeAgainForTheNextSave) {
    // The folder goes after the save has been read, so the progress can only come from the game's
    // memory.
    PlayOnce("", [&] { fs::remove_all(real.SaveFolder()); });
    real.ExpectProgressKept();
}

TEST_F(HostileSaveFolderTest, AFolderMadeAgainAndTakenByASecondCopyIsLeftToIt) {
    const auto first = real.LaunchUntilSaveRead();
    // The player puts the progress back, and starts the game again beside the first.
    const TempFolder aside;
    fs::copy_file(File("gzk2.sav"), aside.Path() + "gzk2.sav");
    fs::remove_all(real.SaveFolder());
    fs::create_directory(real.SaveFolder());
    fs::copy_file(aside.Path() + "gzk2.sav", File("gzk2.sav"));
    const auto second = real.LaunchUntilSaveRead();

    // Read once the second copy is up, so that what its start put in the folder is included and
    // only the first copy's quit is judged.
    const auto saves = real.ReadSaveFolder();
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), EXIT_FAILURE);
    EXPECT_EQ(first->Errors(), "Error: error saving knSaveData: cannot save in " + real.SaveFolder() +
                                   ": another copy of Brox is already running with these saves\n");
    EXPECT_EQ(real.ReadSaveFolder(), saves);

    second->Signal(SIGTERM);
    EXPECT_EQ(second->Wait(), EXIT_SUCCESS) << second->Errors();
    EXPECT_THAT(second->Errors(), testing::Not(HasSubstr("Error"))) << second->Errors();
    real.ExpectProgressKept();
}

TEST_F(HostileSaveFolderTest, ASecondCopyIsRefusedWhateverTheFoldersPermissions) {
    // The modes are 0700, 0300 and 0333. The last two lack the read bit, so the folder can't be
    // listed, though files in it can be opened by name.
    for (const fs::perms mode :
         {fs::perms::owner_all, fs::perms::owner_write | fs::perms::owner_exec, fs::perms(0333)}) {
        SCOPED_TRACE(testing::Message() << std::oct << static_cast<int>(mode));
        real.PlayAsOrdinaryUser();
        fs::permissions(real.SaveFolder(), mode);

        const auto first = real.LaunchUntilSaveRead();
        const auto second = real.Launch({"SDL_VIDEODRIVER=offscreen"});
        // Ends the test if the second copy keeps running; the Wait below would otherwise not
        // return.
        ASSERT_TRUE(WaitUntil([&] { return second->HasEnded(); })) << "the second copy plays";
        EXPECT_EQ(second->Wait(), EXIT_FAILURE);
        EXPECT_EQ(second->Errors(), "Error: cannot use the save folder " + real.SaveFolder() +
                                        ": another copy of Brox is already running with these saves\n");

        first->Signal(SIGTERM);
        EXPECT_EQ(first->Wait(), EXIT_SUCCESS) << first->Errors();
        EXPECT_THAT(first->Errors(), testing::Not(HasSubstr("Error"))) << first->Errors();
        // Full rights come back before the progress is checked and the next round begins, as both
        // need to use the folder.
        fs::permissions(real.SaveFolder(), fs::perms::owner_all);
        real.ExpectProgressKept();
    }
}

} // namespace

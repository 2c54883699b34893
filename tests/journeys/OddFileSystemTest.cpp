#include "game/model/SaveData.h"
#include "tests/support/Paths.h"
#include "tests/support/RealGame.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sstream>

// The built game under a tracer that has the system answer its calls on the save folder as few file systems do, but
// some of those that players have: a call interrupted by a signal, as on a FUSE or network file system or under a
// tracer that joins the game, or a folder that has no flush. The game is to play and save as it does elsewhere.
namespace fs = std::filesystem;

namespace {

/// As the tracer names them, every call that the game makes on the folder's names fails once, and the same call made
/// again at once goes through. A tracer's interrupted close, unlike the system's, leaves the descriptor open.
const ChildProcess::Words INTERRUPTIONS{
    "-e", "inject=openat,%%stat,read,write,fsync,close,rename,renameat2,link,unlink,rmdir,mkdir,flock,access"
          ":error=EINTR:when=1+2"};
/// A file system that can't promise that a move replaces nothing. Named last, so that it is what a move gets.
const ChildProcess::Words NO_PROMISE{"-e", "inject=renameat2:error=EINVAL"};

class OddFileSystemTest : public testing::Test {
protected:
    /// The newest copy holds the opening levels, and there is a copy before it.
    OddFileSystemTest() {
        real.twin.StartAsReturningPlayer();
        real.TakeSaveFromTwin();
        EXPECT_TRUE(fs::exists(File("gzk2previous.sav")));
    }

    std::string File(const std::string& name) const { return real.SaveFolder() + name; }

    /// The tracer's words, with `injections` at work on the folder, its lock and each save's name. `paths` names them,
    /// or some of them.
    ChildProcess::Words Tracer(const std::vector<ChildProcess::Words>& injections,
                               std::vector<std::string> paths = {}) const {
        // Detached, so that the game is the process that the test started, and is the one that gets the signal.
        ChildProcess::Words words{"strace", "-D", "-f", "-qq", "-o", "/dev/null"};
        const std::string folder = real.SaveFolder();
        // The folder is named with its slash, as the game names it in some calls, and without, as in others.
        if (paths.empty())
            paths = {folder,
                     WithoutSlash(folder),
                     File("brox.lock"),
                     File("gzk2.sav"),
                     File("gzk2new.sav"),
                     File("gzk2previous.sav"),
                     File("gzk2.sav.unread1"),
                     File("gzk2new.sav.unread1")};
        for (const std::string& path : paths)
            words.insert(words.end(), {"-P", path});
        for (const ChildProcess::Words& injection : injections)
            words.insert(words.end(), injection.begin(), injection.end());
        return words;
    }

    /// Starts the game without a window, lets it read the save and ends it as a player would; answers what it said,
    /// without what the tracer said beside it.
    std::string PlayOnce() {
        const auto game = real.LaunchUntilSaveRead();
        game->Signal(SIGTERM);
        EXPECT_EQ(game->Wait(), EXIT_SUCCESS) << game->Errors();
        std::istringstream lines(game->Errors());
        std::string errors;
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("strace: "))
                errors += line + "\n";
        }
        return errors;
    }

    RealGame real;
};

} // namespace

// The start reads the newest copy, and the quit takes away what a save cut short left, writes its block and turns the
// copies, with every call that it makes interrupted once.
TEST_F(OddFileSystemTest, AStartAndAQuitWithEveryCallInterruptedOncePlayAsIfNothingHappened) {
    ASSERT_TRUE(engine::files::write(File("gzk2new.sav"), engine::Bytes{'c', 'u', 't'}));
    const std::optional<engine::Bytes> latest = engine::files::read(File("gzk2.sav"));
    real.starter = Tracer({INTERRUPTIONS});
    EXPECT_EQ(PlayOnce(), "");
    EXPECT_FALSE(fs::exists(File("gzk2new.sav")));
    EXPECT_EQ(engine::files::read(File("gzk2previous.sav")), latest) << "the copies did not turn";
    real.starter.clear();
    real.ExpectProgressKept();
}

// Where the file system can't promise that a move replaces nothing, a damaged copy is set aside under a second name
// before its own goes, and a folder under a save's name moves onto a folder made for it; with every call interrupted
// once, the game says and does what it does undisturbed.
TEST_F(OddFileSystemTest, ASetAsideWithEveryCallInterruptedOnceDoesWhatItDoesUndisturbed) {
    // The progress is left in the previous copy, which each run reads.
    fs::rename(File("gzk2.sav"), File("gzk2previous.sav"));
    const auto arrange = [&] {
        for (const char* name : {"gzk2.sav.unread1", "gzk2new.sav.unread1", "gzk2new.sav"})
            fs::remove_all(File(name));
        ASSERT_TRUE(engine::files::write(File("gzk2.sav"), engine::Bytes{'b', 'a', 'd'}));
        fs::create_directories(File("gzk2new.sav/inside"));
    };
    arrange();
    real.starter = Tracer({NO_PROMISE});
    const std::string undisturbed = PlayOnce();
    ASSERT_THAT(undisturbed, testing::HasSubstr(File("gzk2.sav.unread1")));
    ASSERT_THAT(undisturbed, testing::HasSubstr(File("gzk2new.sav.unread1")));

    arrange();
    real.starter = Tracer({INTERRUPTIONS, NO_PROMISE});
    EXPECT_EQ(PlayOnce(), undisturbed);
    EXPECT_EQ(engine::files::read(File("gzk2.sav.unread1")), (engine::Bytes{'b', 'a', 'd'}));
    EXPECT_TRUE(fs::is_directory(File("gzk2new.sav.unread1/inside")));
    real.starter.clear();
    real.ExpectProgressKept();
}

// Some file systems have no flush for folders, and say so when asked: a save there lands and says nothing, whether the
// folder answers so at the flush after the turn of the copies, at the one after the block's move, or every time.
TEST_F(OddFileSystemTest, AQuitOnAFileSystemWithoutFlushForFoldersSavesAndSaysNothing) {
    const std::string folder = real.SaveFolder();
    for (const char* error : {"EINVAL", "EOPNOTSUPP"}) {
        for (const char* when : {"1", "2", "1+"}) {
            SCOPED_TRACE(std::string(error) + " at flush " + when);
            const std::optional<engine::Bytes> latest = engine::files::read(File("gzk2.sav"));
            real.starter =
                Tracer({{"-e", std::string("inject=fsync:error=") + error + ":when=" + when}}, {WithoutSlash(folder)});
            EXPECT_EQ(PlayOnce(), "");
            EXPECT_EQ(engine::files::read(File("gzk2previous.sav")), latest) << "the copies did not turn";
            real.starter.clear();
            real.ExpectProgressKept();
        }
    }
}

// The game's own data may lie on such a file system too: with every call on the data folder and its files interrupted
// once, the start finds the folder and reads every file, the sounds too, and says nothing.
TEST_F(OddFileSystemTest, AStartWithEveryCallOnItsDataInterruptedOnceSaysNothing) {
    const std::string data = Paths::Data();
    std::vector<std::string> paths{data, WithoutSlash(data)};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data))
        paths.push_back(entry.path());
    real.starter = Tracer({INTERRUPTIONS}, paths);
    EXPECT_EQ(PlayOnce(), "");
    real.starter.clear();
    real.ExpectProgressKept();
}

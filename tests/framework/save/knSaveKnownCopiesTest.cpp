#include "framework/save/knSaveKnownCopies.h"

#include "framework/core/knGenerics.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperFilename.h"
#include "framework/save/knSerializable.h"
#include "tests/framework/save/Progress.h"
#include "tests/support/FailingCall.h"
#include "tests/support/FolderContents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <utility>

// A copy that loads and that the game never saw, put under one of the save's names while it runs: the player's progress
// copied in from another machine, say. No save may replace it or push it out, and the player is told where it is.
namespace {

namespace files = engine::files;
using engine::Bytes;
using testing::ElementsAre;
using File = knSaveRWWrapperFilename::EFileName;

/// The level of the copy from elsewhere.
constexpr int THEIRS = 7;

class knSaveKnownCopiesTest : public testing::Test {
protected:
    knSaveKnownCopiesTest() { files::setWritablePath(folder.Path()); }
    ~knSaveKnownCopiesTest() override { files::setWritablePath({}); }

    bool Save(int level) { return knSave::Save(disk, Progress(level)); }

    int Load() {
        Progress progress;
        return knSave::Load(disk, progress) ? progress.level : NOTHING;
    }

    std::string Path(File file) const { return disk._ComputeFileName(file); }

    /// A copy as another machine wrote it.
    void PutTheirs(File file) {
        const std::string text = "{\"level\":" + std::to_string(THEIRS) + "}\n";
        Bytes block(text.begin(), text.end());
        for (const std::uint8_t byte : knSave::_ComputeIntegrityValue(block))
            block.push_back(byte);
        ASSERT_TRUE(knGenerics::SaveFile(Path(file), block, knFileFormat::Scrambled));
    }

    /// The same bytes as another file, as a copy out and back in makes it.
    void CopyBackIn(File file) {
        const std::string aside = folder.Path() + "aside";
        std::filesystem::copy_file(Path(file), aside);
        std::filesystem::rename(aside, Path(file));
    }

    LogCapture log;
    TempFolder folder;
    knSaveRWWrapperFilename disk{"game", knFileFormat::Scrambled};
};

TEST_F(knSaveKnownCopiesTest, ACopyPutUnderAnyNameWhileTheGameRunsIsNeitherReplacedNorPushedOut) {
    struct Case {
        File file;
        /// The game has saved once since the start, which found no save.
        bool saved_before;
        int played_next;
    };
    const Case cases[] = {
        {File::Current, false, THEIRS}, {File::New, false, THEIRS}, {File::Previous, false, THEIRS},
        {File::Current, true, THEIRS},  {File::New, true, 1},       {File::Previous, true, 1},
    };
    for (const Case& put : cases) {
        SCOPED_TRACE(testing::Message() << Path(put.file) << (put.saved_before ? " after a save" : " after the start"));
        disk.TEST_DeleteAll();
        ASSERT_EQ(Load(), NOTHING);
        if (put.saved_before) {
            ASSERT_TRUE(Save(1));
        }
        PutTheirs(put.file);
        const auto files = ReadFolder(folder.Path());

        const std::string next = put.played_next == THEIRS ? "it" : Path(File::Current);
        for (const int level : {2, 3}) {
            EXPECT_FALSE(Save(level));
            EXPECT_THAT(log.TakeErrors(), ElementsAre("error saving knSaveData: " + Path(put.file) +
                                                      " was put there while the game ran, and the game will play "
                                                      "from " +
                                                      next + " at its next start"));
            EXPECT_EQ(ReadFolder(folder.Path()), files);
        }
        EXPECT_EQ(Load(), put.played_next);
    }
}

// A start that found no copy where there was one, as when the system answered its look that there was none, knows of
// none, and the copy is as unknown to the save as one put there later.
TEST_F(knSaveKnownCopiesTest, ACopyThatTheStartsLookMissedIsKeptForTheNextStart) {
    ASSERT_TRUE(Save(1) && Save(2));
    {
        const FailingCall missed(SystemCall::Stat, "/game.sav", ENOENT);
        EXPECT_EQ(Load(), 1);
        EXPECT_EQ(missed.Failures(), 1);
    }
    EXPECT_FALSE(Save(3));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("error saving knSaveData: " + Path(File::Current) +
                                              " was put there while the game ran, and the game will play from it at "
                                              "its next start"));
    EXPECT_EQ(Load(), 2);
}

// What a copy holds tells the game's own from another, whatever the file: one copied out and back in is still known.
// A copy that the rotation replaces without reading it is read only when its look shows another file.
TEST_F(knSaveKnownCopiesTest, TheGamesOwnCopiesPutBackAreKnownByTheirBytes) {
    ASSERT_TRUE(Save(1) && Save(2));
    {
        const FailingCall unread(SystemCall::Read, "/gameprevious.sav", EIO, FailingCall::EVERY_TIME);
        EXPECT_TRUE(Save(3));
        EXPECT_EQ(unread.Failures(), 0);
    }
    CopyBackIn(File::Current);
    CopyBackIn(File::Previous);
    {
        const FailingCall unread(SystemCall::Read, "/gameprevious.sav", EIO, FailingCall::EVERY_TIME);
        EXPECT_FALSE(Save(4));
        EXPECT_EQ(unread.Failures(), 1);
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("error saving knSaveData: cannot read " + Path(File::Previous) + ": Input/output error"));
    EXPECT_TRUE(Save(4));
    EXPECT_EQ(Load(), 4);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// What the start found under the names that it did not load from is known by its bytes too, so a change of the file
// that leaves them be (its permissions, a second link, its times, as backup tools make) is no copy from outside.
TEST_F(knSaveKnownCopiesTest, TheGamesOwnCopiesAreKnownAfterAChangeThatLeavesTheirBytesBe) {
    const std::pair<const char*, std::function<void(const std::string&)>> changes[] = {
        {"permissions", [](const std::string& path) { ASSERT_EQ(::chmod(path.c_str(), 0600), 0); }},
        {"a second link",
         [](const std::string& path) { ASSERT_EQ(::link(path.c_str(), (path + ".kept").c_str()), 0); }},
        {"times", [](const std::string& path) { ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        disk.TEST_DeleteAll();
        ASSERT_TRUE(Save(1) && Save(2));
        ASSERT_EQ(Load(), 2);
        make(Path(File::Previous));
        EXPECT_TRUE(Save(3));
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        files::remove(Path(File::Current));
        EXPECT_EQ(Load(), 2) << "the copy before the latest";
    }
}

// The cause may be a single byte: a copy put there that doesn't load is taken for damage, as one of the game's own is.
TEST_F(knSaveKnownCopiesTest, ACopyPutThereThatDoesNotLoadIsNoReasonToStop) {
    for (const File file : {File::Current, File::New, File::Previous}) {
        SCOPED_TRACE(Path(file));
        disk.TEST_DeleteAll();
        ASSERT_TRUE(Save(1) && Save(2));
        folder.Write(std::filesystem::path(Path(file)).filename(), "garbled");
        EXPECT_TRUE(Save(3));
        log.TakeErrors();
        EXPECT_EQ(Load(), 3);
    }
}

// The start sets aside the damaged copies that it found only once the game is sure to run. What has taken their place
// meanwhile is not what it found, and is left to the save to judge.
TEST_F(knSaveKnownCopiesTest, ACopyThatTookTheDamagedOnesPlaceIsNotSetAside) {
    folder.Write("game.sav", "garbled");
    EXPECT_EQ(Load(), NOTHING);
    PutTheirs(File::Current);
    disk.SetAside();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(Save(1));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("game.sav was put there while the game ran")));
    EXPECT_EQ(Load(), THEIRS);
}

} // namespace

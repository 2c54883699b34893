#include "framework/save/knSave.h"

#include "framework/core/knGenerics.h"
#include "framework/save/knEncryptedInt.h"
#include "framework/save/knSaveRWMultiWrapper.h"
#include "framework/save/knSaveRWWrapperFilename.h"
#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/save/knScramble.h"
#include "framework/save/knSerializable2DArray.h"
#include "framework/save/knSerializer.h"
#include "tests/framework/save/Progress.h"
#include "tests/support/DiskFullAt.h"
#include "tests/support/FailingCall.h"
#include "tests/support/HeldToPermissions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

namespace files = engine::files;
using engine::Bytes;
using testing::ElementsAre;
using File = knSaveRWWrapperFilename::EFileName;

/// Fails the file operations whose bits are set in `failing`, the first operation being bit 0; failing all from one
/// on is a power cut. A write that fails leaves half its bytes behind.
class FaultyDisk : public knSaveRWWrapperFilename {
public:
    static constexpr int MOST_OPERATIONS = 4;

    explicit FaultyDisk(unsigned failing)
        : knSaveRWWrapperFilename("game", knFileFormat::Scrambled), _failing(failing) {}

protected:
    bool _Write(EFileName file, const Bytes& block, std::string& why) override {
        if (!_Fails())
            return knSaveRWWrapperFilename::_Write(file, block, why);
        knSaveRWWrapperFilename::_Write(file, Bytes(block.begin(), block.begin() + std::ssize(block) / 2), why);
        why = "cut short";
        return false;
    }

    files::Move _Move(EFileName from, EFileName to, std::string& why) override {
        why = "cut short";
        return _Fails() ? files::Move::Failed : knSaveRWWrapperFilename::_Move(from, to, why);
    }

private:
    bool _Fails() { return _failing >> _operation++ & 1; }

    unsigned _failing;
    int _operation = 0;
};

class knSaveTest : public testing::Test {
protected:
    knSaveTest() { files::setWritablePath(folder.Path()); }
    ~knSaveTest() override { files::setWritablePath({}); }

    bool Save(int level) { return knSave::Save(disk, Progress(level)); }

    int Load() {
        Progress progress;
        const bool loaded = knSave::Load(disk, progress);
        EXPECT_EQ(loaded, progress.level != NOTHING);
        return progress.level;
    }

    std::string Path(File file) const { return disk._ComputeFileName(file); }

    /// Leaves a current file that doesn't load and can't be set aside, so that the saves go round it.
    void LeaveStuckCurrent() {
        ASSERT_TRUE(Save(1) && Save(2));
        ASSERT_EQ(::truncate(Path(File::Current).c_str(), knSaveRWWrapperFilename::MAX_SAVE_SIZE + 1), 0);
        for (int number = 1; number <= knGenerics::MAX_SPARE_NAMES; ++number)
            folder.Write("game.sav.unread" + std::to_string(number), "");
        EXPECT_EQ(Load(), 1);
        disk.SetAsideOversizedAndLinks();
    }

    /// Stores a text with the right integrity value.
    void Forge(File file, const std::string& text) {
        Bytes block(text.begin(), text.end());
        for (const std::uint8_t byte : knSave::_ComputeIntegrityValue(block))
            block.push_back(byte);
        ASSERT_TRUE(knGenerics::SaveFile(Path(file), block, knFileFormat::Scrambled));
    }

    LogCapture log;
    TempFolder folder;
    knSaveRWWrapperFilename disk{"game", knFileFormat::Scrambled};
};

TEST_F(knSaveTest, ACommittedSaveIsReadAndWrittenByteForByte) {
    struct Pinned : knSerializable {
        knEncryptedInt nine;
        knSerializable2DArray<int> grid;
        std::string name;
        std::map<int, int> sizes;
        float time = 0;

        Pinned() {
            _AddField("time", time);
            _AddField("name", name);
            _AddField("sizes", sizes);
            _AddField("grid", grid);
            _AddField("_nine", nine);
        }
    } save;
    const Bytes pinned = files::read(Paths::Source() + "tests/framework/save/pinned.sav").value();
    ASSERT_TRUE(files::write(folder.Path() + "game.sav", pinned));

    ASSERT_TRUE(knSave::Load(disk, save));
    EXPECT_EQ(save.nine.Get(), 5);
    EXPECT_THAT(save.grid[1], ElementsAre(2, 1, 0));
    EXPECT_EQ(save.name, "Zoé");

    ASSERT_TRUE(knSave::Save(disk, save));
    EXPECT_EQ(files::read(folder.Path() + "game.sav"), pinned);
    EXPECT_EQ(files::read(folder.Path() + "gameprevious.sav"), pinned);
    EXPECT_FALSE(files::exists(folder.Path() + "gamenew.sav"));
}

TEST_F(knSaveTest, LoadTriesCurrentThenNewThenPrevious) {
    Forge(File::Current, "{\"level\":1}");
    Forge(File::New, "{\"level\":2}");
    Forge(File::Previous, "{\"level\":3}");
    EXPECT_EQ(Load(), 1);
    files::remove(Path(File::Current));
    EXPECT_EQ(Load(), 2);
    folder.Write("gamenew.sav", "abc");
    EXPECT_EQ(Load(), 3);
    folder.Write("gameprevious.sav", "damaged too");
    EXPECT_EQ(Load(), NOTHING);

    Bytes block;
    disk.Load(block);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("should not load!"));
}

TEST_F(knSaveTest, ADamagedFileGivesWayToThePreviousOne) {
    ASSERT_TRUE(Save(1) && Save(2));
    const Bytes good = files::read(Path(File::Current)).value();
    for (std::size_t i = 0; i < good.size(); ++i) {
        Bytes changed = good;
        changed[i] ^= 1;
        files::write(Path(File::Current), changed);
        EXPECT_EQ(Load(), 1) << "byte " << i << " changed";
        files::write(Path(File::Current), std::span(good).first(i));
        EXPECT_EQ(Load(), 1) << "cut at " << i;
    }
    for (const std::string& notJson : {std::string(), std::string("{\"level\":9,"), std::string(5000, '[')}) {
        Forge(File::Current, notJson);
        EXPECT_EQ(Load(), 1) << notJson;
    }
}

TEST_F(knSaveTest, AFileTooLargeForASaveIsSetAsideAndTheGoodCopiesStayInTheRotation) {
    ASSERT_TRUE(Save(1) && Save(2));
    // Sparse, so it costs nothing however large it claims to be.
    ASSERT_EQ(::truncate(Path(File::Current).c_str(), knSaveRWWrapperFilename::MAX_SAVE_SIZE + 1), 0);
    std::filesystem::create_directory(Path(File::Current) + ".unread1");
    EXPECT_EQ(Load(), 1);
    disk.SetAsideOversizedAndLinks();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("a save is too large to be read, and is kept as " + Path(File::Current) + ".unread2"));
    EXPECT_EQ(files::size(Path(File::Current) + ".unread2"), knSaveRWWrapperFilename::MAX_SAVE_SIZE + 1);

    ASSERT_TRUE(Save(3));
    EXPECT_EQ(Load(), 3);
    files::remove(Path(File::Current));
    EXPECT_EQ(Load(), 1) << "the good previous copy was lost";
}

TEST_F(knSaveTest, ADamagedFileThatCannotBeSetAsideIsNeitherMovedNorWrittenOver) {
    LeaveStuckCurrent();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("a save is too large to be read, and could not be set aside: " +
                                              Path(File::Current) + ": all its 1000 spare names are taken"));

    for (const int level : {3, 4}) {
        ASSERT_TRUE(Save(level));
        EXPECT_EQ(Load(), level);
        EXPECT_EQ(files::size(Path(File::Current)), knSaveRWWrapperFilename::MAX_SAVE_SIZE + 1);
    }
    files::remove(Path(File::New));
    EXPECT_EQ(Load(), 3) << "the save before the last was lost";
}

// The names of a save live in its folder, which must reach the disk before the save counts as done. The move that
// ends the save is flushed last, and so covers the turn of the copy before it.
TEST_F(knSaveTest, ASaveCountsAsDoneOnlyWhenItsFolderHasReachedTheDisk) {
    constexpr SystemFault faults[] = {{SystemCall::Fsync, EIO}, {SystemCall::Open, EIO}, {SystemCall::Open, ENFILE}};
    for (const auto& [call, error] : faults) {
        SCOPED_TRACE(std::strerror(error));
        disk.TEST_DeleteAll();
        ASSERT_TRUE(Save(1));
        {
            const FailingCall fault(call, folder.Name(), error, FailingCall::EVERY_TIME);
            EXPECT_FALSE(Save(2));
            EXPECT_EQ(fault.Failures(), 2);
        }
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre("error saving knSaveData: " + Path(File::New) + " has moved to " + Path(File::Current) +
                                ", but its folder could not be flushed to the disk: " + std::strerror(error)));
        EXPECT_EQ(Load(), 2) << "the block has moved all the same";

        const FailingCall turnOnly(call, folder.Name(), error);
        EXPECT_TRUE(Save(3));
        EXPECT_EQ(turnOnly.Failures(), 1);
        EXPECT_EQ(Load(), 3);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
}

// With no current copy that loads or is damaged, the previous one is neither moved nor replaced, so the save does not
// read it: a read that failed once the block is written would fail a save that the next load reads.
TEST_F(knSaveTest, ASaveWithNoCurrentCopyLeavesThePreviousOneUnread) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a fifo under the current name" : "no current copy");
        disk.TEST_DeleteAll();
        ASSERT_TRUE(Save(1) && Save(2));
        files::remove(Path(File::Current));
        if (fifo) {
            ASSERT_EQ(::mkfifo(Path(File::Current).c_str(), 0600), 0);
        }
        {
            const FailingCall failing(SystemCall::Read, "/gameprevious.sav", EIO, FailingCall::EVERY_TIME);
            EXPECT_TRUE(Save(3));
            EXPECT_EQ(failing.Failures(), 0);
        }
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(Load(), 3);
        files::remove(Path(File::Current));
        EXPECT_EQ(Load(), 1);
    }
}

// When the block stays under the new name, that name is the save's, and has to reach the disk as a moved one does.
TEST_F(knSaveTest, ABlockLeftUnderTheNewNameHasItsFolderFlushedToo) {
    {
        // A move refused onto a free current name.
        const FailingCall refused(SystemCall::Rename, "game.sav", EPERM, FailingCall::EVERY_TIME);
        const FailingCall fault(SystemCall::Fsync, folder.Name(), EIO);
        EXPECT_FALSE(Save(1));
        EXPECT_EQ(refused.Failures(), 1);
        EXPECT_EQ(fault.Failures(), 1);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("error saving knSaveData: " + Path(File::New) +
                                              " is written, but its folder could not be flushed to the disk: "
                                              "Input/output error"));
    EXPECT_EQ(Load(), 1);

    disk.TEST_DeleteAll();
    LeaveStuckCurrent();
    log.TakeErrors();
    {
        const FailingCall fault(SystemCall::Fsync, folder.Name(), EIO);
        EXPECT_FALSE(Save(3));
        EXPECT_EQ(fault.Failures(), 1);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("error saving knSaveData: " + Path(File::New) +
                                              " is written, but its folder could not be flushed to the disk: "
                                              "Input/output error"));
    EXPECT_EQ(Load(), 3);
}

// The newest progress loads, so it takes the current name even when the copy there can't be moved out of its way: the
// save is done, and the line says what it cost.
TEST_F(knSaveTest, ATurnThatFailsCostsTheCopyBeforeTheLatestAndSaysSo) {
    for (const int error : {EIO, ENOSPC, ENOMEM, EACCES, EROFS}) {
        SCOPED_TRACE(std::strerror(error));
        disk.TEST_DeleteAll();
        ASSERT_TRUE(Save(1) && Save(2));
        {
            const FailingCall refused(SystemCall::Rename, "/gameprevious.sav", error);
            EXPECT_TRUE(Save(3));
            EXPECT_EQ(refused.Failures(), 1);
        }
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre("the save before the latest is not kept, as " + Path(File::Current) +
                                " could not be moved to " + Path(File::Previous) + ": " + std::strerror(error)));
        EXPECT_EQ(Load(), 3);
        files::remove(Path(File::Current));
        EXPECT_EQ(Load(), 1) << "the copy before that";
    }

    // A damaged current copy whose turn fails is no save that loads, and is set aside rather than written over.
    disk.TEST_DeleteAll();
    ASSERT_TRUE(Save(1));
    folder.Write("game.sav", "garbled");
    {
        const FailingCall refused(SystemCall::Rename, "/gameprevious.sav", EIO);
        EXPECT_TRUE(Save(2));
        EXPECT_EQ(refused.Failures(), 1);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre("a save's integrity value does not match its text, and is kept as " +
                                              Path(File::Current) + ".unread1"));
    EXPECT_EQ(files::read(Path(File::Current) + ".unread1"), Bytes({'g', 'a', 'r', 'b', 'l', 'e', 'd'}));
    EXPECT_EQ(Load(), 2);

    // Damage that could not be set aside holds the previous name, and the turn goes round it.
    disk.TEST_DeleteAll();
    ASSERT_TRUE(Save(1));
    std::filesystem::create_directory(Path(File::Previous));
    for (int number = 1; number <= knGenerics::MAX_SPARE_NAMES; ++number)
        folder.Write("gameprevious.sav.unread" + std::to_string(number), "");
    const std::string unkept = "the save before the latest is not kept, as " + Path(File::Current) +
                               " could not be moved to " + Path(File::Previous) +
                               ": a damaged save that could not be set aside has that name";
    EXPECT_TRUE(Save(2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("a folder had a save's name, and could not be set aside: " +
                                                  Path(File::Previous) + ": all its 1000 spare names are taken",
                                              unkept));
    EXPECT_TRUE(Save(3));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(unkept));
    EXPECT_EQ(Load(), 3);
}

// An empty file counts as a missing one at a save as at a load: it is no damage to set aside, and the block takes its
// name.
TEST_F(knSaveTest, AnEmptyCurrentFileBesideACopyThatLoadsIsTakenForAMissingOne) {
    ASSERT_TRUE(Save(1) && Save(2));
    folder.Write("game.sav", "");
    EXPECT_EQ(Load(), 1);
    disk.SetAsideOversizedAndLinks();
    ASSERT_TRUE(Save(3));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(files::isTaken(Path(File::Current) + ".unread1"));
    EXPECT_EQ(Load(), 3);
    files::remove(Path(File::Current));
    EXPECT_EQ(Load(), 1);
}

// A copy moved aside is out of the rotation's way whether or not its folder has reached the disk: a power cut would
// only bring it back to be set aside again, and the save that follows flushes the folder.
TEST_F(knSaveTest, ACopySetAsideIsNamedWhereItIsBeforeItsFolderReachesTheDisk) {
    ASSERT_TRUE(Save(1) && Save(2));
    ASSERT_EQ(::truncate(Path(File::Current).c_str(), knSaveRWWrapperFilename::MAX_SAVE_SIZE + 1), 0);
    EXPECT_EQ(Load(), 1);
    {
        const FailingCall fault(SystemCall::Fsync, folder.Name(), EIO);
        disk.SetAsideOversizedAndLinks();
        EXPECT_EQ(fault.Failures(), 1);
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("a save is too large to be read, and is kept as " + Path(File::Current) + ".unread1"));
    ASSERT_TRUE(Save(3));
    files::remove(Path(File::Current));
    EXPECT_EQ(Load(), 1) << "the good previous copy was lost";
}

// The latest copy that loads lies under the new name, and both other names hold damage that could not be set aside.
// The save has nowhere to put that copy first, so it must not write over it.
TEST_F(knSaveTest, TheOnlyCopyThatLoadsIsNeverWrittenOverWhenItHasNowhereToGo) {
    Forge(File::New, "{\"level\":1}");
    ASSERT_EQ(::truncate(folder.Write("game.sav", "").c_str(), knSaveRWWrapperFilename::MAX_SAVE_SIZE + 1), 0);
    std::filesystem::create_directory(Path(File::Previous));
    for (const File file : {File::Current, File::Previous}) {
        for (int number = 1; number <= knGenerics::MAX_SPARE_NAMES; ++number)
            folder.Write(std::filesystem::path(Path(file)).filename().string() + ".unread" + std::to_string(number),
                         "");
    }
    EXPECT_EQ(Load(), 1);
    disk.SetAsideOversizedAndLinks();
    log.TakeErrors();

    {
        const DiskFullAt full(0);
        EXPECT_FALSE(Save(2));
    }
    EXPECT_THAT(log.TakeErrors(), testing::Contains("error saving knSaveData: cannot write " + Path(File::New) +
                                                    ": the only save that loads has that name, and nowhere to go"));
    EXPECT_EQ(Load(), 1);
}

// When no copy loads, each that is set aside is named with what was wrong with it, so that the player who looks knows
// whether it is worth trying again.
TEST_F(knSaveTest, ALineThatSetsACopyAsideSaysWhatWasWrongWithIt) {
    const TempFolder elsewhere;
    const std::string outside = elsewhere.Write("theirs", "keep");
    const std::pair<std::function<void()>, std::string> damages[] = {
        {[&] { folder.Write("game.sav", "garbled"); }, "a save's integrity value does not match its text"},
        {[&] { Forge(File::Current, "{\"level\":"); }, "a save's text is no JSON"},
        {[&] {
             ASSERT_EQ(::truncate(folder.Write("game.sav", "").c_str(), knSaveRWWrapperFilename::MAX_SAVE_SIZE + 1), 0);
         },
         "a save is too large to be read"},
        {[&] { std::filesystem::create_symlink(outside, Path(File::Current)); }, "a link had a save's name"},
        {[&] { std::filesystem::create_directory(Path(File::Current)); }, "a folder had a save's name"},
    };
    for (const auto& [damage, reason] : damages) {
        SCOPED_TRACE(reason);
        damage();
        EXPECT_EQ(Load(), NOTHING);
        disk.SetAside();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(reason + ", and is kept as " + Path(File::Current) + ".unread1"));
        EXPECT_FALSE(files::isTaken(Path(File::Current)));
        std::filesystem::remove_all(Path(File::Current) + ".unread1");
    }
    EXPECT_EQ(elsewhere.Read("theirs"), "keep");
}

// A folder made read-only while the game runs refuses the set-aside that the load held back; the error says why.
TEST_F(knSaveTest, ASetAsideThatTheSystemRefusesSaysWhy) {
    ASSERT_TRUE(Save(1) && Save(2));
    ASSERT_EQ(::truncate(Path(File::Current).c_str(), knSaveRWWrapperFilename::MAX_SAVE_SIZE + 1), 0);
    EXPECT_EQ(Load(), 1);
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        const HeldToPermissions asPlainUser;
        disk.SetAsideOversizedAndLinks();
    }
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("a save is too large to be read, and could not be set aside: " +
                                              Path(File::Current) + ": Permission denied"));
}

// Nothing left under the new name by a crash, a user or an attacker can block a save or have it write elsewhere.
TEST_F(knSaveTest, WhateverHasTheNewNameTheSaveIsWrittenInTheFolder) {
    const TempFolder elsewhere;
    const std::string outside = elsewhere.Write("theirs", "keep");
    std::filesystem::create_symlink(outside, Path(File::New));
    ASSERT_TRUE(Save(1));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("a link had a save's name, and is kept as " + Path(File::New) + ".unread1"));
    EXPECT_TRUE(std::filesystem::is_symlink(Path(File::New) + ".unread1"));
    EXPECT_EQ(elsewhere.Read("theirs"), "keep");

    std::filesystem::create_directories(Path(File::New) + "/inside");
    ASSERT_TRUE(Save(2));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("a folder had a save's name, and is kept as " + Path(File::New) + ".unread2"));
    EXPECT_TRUE(std::filesystem::is_directory(Path(File::New) + ".unread2/inside"));
    EXPECT_EQ(Load(), 2);
}

TEST_F(knSaveTest, WhicheverOperationsFailTheAnswerTellsWhatWillBeLoaded) {
    // The second save starts from whatever the first left behind.
    constexpr unsigned COMBINATIONS = 1 << FaultyDisk::MOST_OPERATIONS;
    for (unsigned first = 0; first < COMBINATIONS; ++first) {
        for (unsigned second = 0; second < COMBINATIONS; ++second) {
            disk.TEST_DeleteAll();
            Forge(File::Current, "{\"level\":1}");
            int expected = 1;
            for (const auto& [level, failing] : {std::pair(2, first), std::pair(3, second)}) {
                FaultyDisk faulty(failing);
                const bool saved = knSave::Save(faulty, Progress(level));
                expected = saved ? level : expected;
                ASSERT_EQ(Load(), expected) << "failing " << first << ", then " << second;
                // A turn that fails costs the copy before the latest, and says so, but the save is done.
                if (saved)
                    ASSERT_THAT(log.TakeErrors(), testing::Each(testing::StartsWith("the save before the latest")));
                else
                    ASSERT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("error saving knSaveData: ")));
            }
        }
    }
}

TEST_F(knSaveTest, AFailedSaveKeepsTheOldSaveAndFeedsNoCloud) {
    Bytes cloud;
    knSaveRWWrapperVector toCloud(cloud);
    knSaveRWMultiWrapper both;
    both.Add(&disk);
    both.Add(&toCloud);
    ASSERT_TRUE(knSave::Save(both, Progress(1)));

    // Permissions would not stop root, but nobody can write into a folder that isn't there.
    files::setWritablePath(folder.Path() + "gone/");
    EXPECT_FALSE(knSave::Save(both, Progress(2)));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("error saving knSaveData: cannot write " + folder.Path() +
                                              "gone/gamenew.sav: No such file or directory"));
    files::setWritablePath(folder.Path());
    EXPECT_EQ(Load(), 1);

    Progress progress;
    EXPECT_FALSE(knSave::Load(both, progress));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("only write is supported"));
    EXPECT_TRUE(knSave::Load(toCloud, progress));
    EXPECT_EQ(progress.level, 1);
    EXPECT_EQ(cloud.front(), '{') << "the cloud's copy is not scrambled";
    cloud.back() ^= 1;
    EXPECT_FALSE(knSave::Load(toCloud, progress));
}

// The disk fills up at a chosen byte of the write. Whatever the write left must never take the place of a copy that
// loads, however many saves come after, also when the folder holds only the previous copy, as after a set-aside.
TEST_F(knSaveTest, AWriteThatFailsAtAnyByteLeavesNothingThatCouldReplaceACopyThatLoads) {
    const std::size_t size = knSerializer::Serialize(Progress(2)).size() + knSave::IntegrityValue().size();
    for (const bool onlyPrevious : {false, true}) {
        for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, size / 2, size - 1}) {
            SCOPED_TRACE(testing::Message() << (onlyPrevious ? "only the previous copy, " : "") << "cut at " << cut);
            disk.TEST_DeleteAll();
            ASSERT_TRUE(Save(1));
            if (onlyPrevious) {
                ASSERT_EQ(files::rename(Path(File::Current), Path(File::Previous)), files::Move::Done);
                EXPECT_EQ(Load(), 1);
            }
            {
                const DiskFullAt full(cut);
                EXPECT_FALSE(Save(2));
            }
            EXPECT_THAT(log.TakeErrors(),
                        ElementsAre("error saving knSaveData: cannot write " + Path(File::New) + ": File too large"));
            EXPECT_FALSE(files::isTaken(Path(File::New))) << "what the write left behind";
            EXPECT_EQ(Load(), 1);

            ASSERT_TRUE(Save(3) && Save(4));
            EXPECT_EQ(Load(), 4);
            files::remove(Path(File::Current));
            EXPECT_EQ(Load(), 3) << "the save before the last was lost";
            EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        }
    }
}

TEST_F(knSaveTest, DataFilesThatAreEmptyOrDamagedLeaveTheTextAlone) {
    // "abc" as a zlib stream.
    Bytes packed = {0x78, 0x9C, 0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27};
    knScramble(packed);
    const std::string path = folder.Path() + "data.knz";
    std::string text = "kept";
    for (std::size_t size = 0; size < packed.size(); ++size) {
        files::write(path, std::span(packed).first(size));
        EXPECT_FALSE(knGenerics::LoadFile(path, text, knFileFormat::KNZ)) << size;
    }
    EXPECT_FALSE(knGenerics::LoadFile(folder.Write("empty", ""), text, knFileFormat::Plain));
    EXPECT_EQ(text, "kept");

    files::write(path, packed);
    EXPECT_FALSE(knGenerics::SaveFile(path, "other", knFileFormat::KNZ));
    EXPECT_THAT(log.Lines(), ElementsAre(": KNZ Not supported for writing"));
    EXPECT_TRUE(knGenerics::LoadFile(path, text, knFileFormat::KNZ));
    EXPECT_EQ(text, "abc");
}

} // namespace

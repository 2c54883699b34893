#include "engine/system/Files.h"

#include "engine/system/Inflate.h"
#include "tests/support/DiskFullAt.h"
#include "tests/support/FailingCall.h"
#include "tests/support/HeldToPermissions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

using namespace engine;

namespace {

Bytes Deflate(const Bytes& plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    compress2(packed.data(), &size, plain.data(), plain.size(), Z_BEST_SPEED);
    packed.resize(size);
    return packed;
}

} // namespace

TEST(FilesTest, SearchesItsPathsInOrderAndTakesAbsolutePathsAsTheyAre) {
    const TempFolder temp;
    const std::string hidden = temp.Write("low/both", "2");
    temp.Write("high/both", "1");
    temp.Write("low/only", "3");
    files::setSearchPaths({temp.Path() + "high", temp.Path() + "low/"});
    EXPECT_EQ(files::read("both"), Bytes{'1'});
    EXPECT_EQ(files::read("only"), Bytes{'3'});
    EXPECT_EQ(files::read(hidden), Bytes{'2'});
    EXPECT_EQ(files::read("none"), std::nullopt);
    EXPECT_EQ(files::size(temp.Path() + "low"), std::nullopt);
    files::setSearchPaths({});
}

TEST(FilesTest, WritingAndRenamingTellTheTruth) {
    const TempFolder temp;
    const std::string first = temp.Write("first", "a longer text");
    const std::string second = temp.Write("second", "old");
    EXPECT_TRUE(files::write(first, Bytes{1, 2}));
    EXPECT_EQ(files::rename(first, second), files::Move::Done);
    EXPECT_EQ(files::read(second), (Bytes{1, 2}));

    EXPECT_EQ(files::rename(first, second), files::Move::Failed);
    EXPECT_FALSE(files::write(temp.Path() + "nowhere/file", Bytes{1}));
    EXPECT_FALSE(files::write("/dev/full", Bytes{1}));
}

TEST(InflateTest, UnpacksZlibAndGzipAndRefusesDamageAndBombs) {
    const Bytes plain(100'000, 'x');
    Bytes packed = Deflate(plain);
    EXPECT_EQ(engine::inflate(packed), plain);
    const Bytes gzipOfA{0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 0x4B, 4, 0, 0x43, 0xBE, 0xB7, 0xE8, 1, 0, 0, 0};
    EXPECT_EQ(engine::inflate(gzipOfA), Bytes{'a'});

    EXPECT_FALSE(engine::inflate(std::span(packed).first(packed.size() - 1)));
    packed.back() ^= 1;
    EXPECT_FALSE(engine::inflate(packed));
    EXPECT_FALSE(engine::inflate({}));
    EXPECT_FALSE(engine::inflate(Deflate(Bytes(MAX_PAYLOAD_SIZE + 1))));
}

TEST(FilesTest, AReadStopsAtItsBoundAndTellsWhyItGaveNothing) {
    const TempFolder temp;
    const std::string path = temp.Write("huge", "");
    // Sparse, so it costs nothing however large it claims to be.
    ASSERT_EQ(::truncate(path.c_str(), files::MAX_DATA_FILE_SIZE + 1), 0);
    files::ReadFailure failure = files::ReadFailure::Missing;
    EXPECT_EQ(files::read(path, files::MAX_DATA_FILE_SIZE, &failure), std::nullopt);
    EXPECT_EQ(failure, files::ReadFailure::TooLarge);

    temp.Write("small", "12345");
    EXPECT_EQ(files::read(temp.Path() + "small", 5), (Bytes{'1', '2', '3', '4', '5'}));
    EXPECT_EQ(files::read(temp.Path() + "small", 4, &failure), std::nullopt);
    EXPECT_EQ(failure, files::ReadFailure::TooLarge);
    EXPECT_EQ(files::read(temp.Path() + "none", 4, &failure), std::nullopt);
    EXPECT_EQ(failure, files::ReadFailure::Missing);
}

// Whatever is left under the name, a write puts a fresh file there and changes nothing elsewhere.
TEST(FilesTest, AWriteReplacesWhatHadTheNameAndNeverWritesThroughALink) {
    const TempFolder temp;
    const std::string outside = temp.Write("outside", "theirs");
    const std::string path = temp.Path() + "file";
    const std::function<void()> leftovers[] = {
        [&] { std::filesystem::create_symlink(outside, path); },
        [&] { std::filesystem::create_symlink(temp.Path() + "nowhere", path); },
        [&] {
            temp.Write("file", "old");
            std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        },
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
    };
    for (const auto& leave : leftovers) {
        leave();
        EXPECT_TRUE(files::write(path, Bytes{'n', 'e', 'w'}));
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_EQ(files::read(path), (Bytes{'n', 'e', 'w'}));
        EXPECT_EQ(temp.Read("outside"), "theirs");
        EXPECT_FALSE(std::filesystem::exists(temp.Path() + "nowhere"));
        std::filesystem::remove(path);
    }

    std::filesystem::create_directory(path);
    EXPECT_FALSE(files::write(path, Bytes{1}));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(files::write("/dev/null", Bytes{1}));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null")) << "a device is never removed";
}

// A read tells a file that may not be opened from one that is not a file, and a file that holds more than it reports
// (as those under /proc, which report nothing) from one within its bound, whatever the bound.
TEST(FilesTest, AReadTellsDenialFromDamageAndKeepsItsBoundWhateverTheFileReports) {
    const TempFolder temp;
    std::filesystem::create_directory(temp.Path() + "folder");
    ASSERT_EQ(::mkfifo((temp.Path() + "fifo").c_str(), 0600), 0);
    const std::string secret = temp.Write("secret", "hidden");
    std::filesystem::permissions(secret, std::filesystem::perms::none);
    files::ReadFailure denied = files::ReadFailure::Missing;
    std::string why;
    std::optional<Bytes> read;
    {
        const HeldToPermissions asPlainUser;
        read = files::read(secret, files::MAX_DATA_FILE_SIZE, &denied, &why);
    }
    EXPECT_EQ(read, std::nullopt);
    EXPECT_EQ(denied, files::ReadFailure::Denied);
    EXPECT_EQ(why, "Permission denied");

    for (const char* name : {"folder", "fifo"}) {
        files::ReadFailure failure = files::ReadFailure::Missing;
        EXPECT_EQ(files::read(temp.Path() + name, files::MAX_DATA_FILE_SIZE, &failure), std::nullopt) << name;
        EXPECT_EQ(failure, files::ReadFailure::Damaged) << name;
    }

    const std::string reportsNothing = "/proc/self/status";
    ASSERT_EQ(files::size(reportsNothing), 0u);
    files::ReadFailure failure = files::ReadFailure::Missing;
    EXPECT_EQ(files::read(reportsNothing, 16, &failure), std::nullopt);
    EXPECT_EQ(failure, files::ReadFailure::TooLarge);
    EXPECT_GT(files::read(reportsNothing).value().size(), 16u);
    EXPECT_EQ(files::read(temp.Write("small", "12345"), std::numeric_limits<std::uint64_t>::max()),
              (Bytes{'1', '2', '3', '4', '5'}));
}

TEST(FilesTest, AWriteThatFailsLeavesNothingAndSaysWhy) {
    const TempFolder temp;
    const std::string path = temp.Path() + "file";
    for (const std::size_t cut : {std::size_t{0}, std::size_t{3}}) {
        std::string why;
        {
            const DiskFullAt full(cut);
            EXPECT_FALSE(files::write(path, Bytes(8, 'x'), &why));
        }
        EXPECT_EQ(why, "File too large");
        EXPECT_FALSE(files::isTaken(path)) << "cut at " << cut;
    }
    std::string why;
    EXPECT_FALSE(files::write(temp.Path() + "none/file", Bytes{1}, &why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_EQ(files::rename(temp.Path() + "none", path, &why), files::Move::Failed);
    EXPECT_EQ(why, "No such file or directory");
}

// What takes the name between a look and the move is never replaced.
TEST(FilesTest, AMoveOntoAFreeNameNeverReplacesWhatHasIt) {
    const TempFolder temp;
    const std::string from = temp.Write("from", "mine");
    const std::string taken = temp.Write("taken", "theirs");
    std::filesystem::create_symlink(temp.Path() + "nowhere", temp.Path() + "dangling");
    EXPECT_EQ(files::renameOntoFree(from, taken), files::MoveOntoFree::Taken);
    EXPECT_EQ(files::renameOntoFree(from, temp.Path() + "dangling"), files::MoveOntoFree::Taken);
    EXPECT_EQ(temp.Read("taken"), "theirs");
    EXPECT_EQ(files::renameOntoFree(from, temp.Path() + "free"), files::MoveOntoFree::Moved);
    EXPECT_EQ(temp.Read("free"), "mine");
    std::string why;
    EXPECT_EQ(files::renameOntoFree(from, temp.Path() + "other", &why), files::MoveOntoFree::Failed) << "already moved";
    EXPECT_EQ(why, "No such file or directory");
}

// A move is done only when its folder is on the disk, as the new name lives there. Where the folder could not be
// flushed, the file has moved all the same, and the answer says so.
TEST(FilesTest, AMoveCountsOnlyWhenItsFolderHasReachedTheDisk) {
    constexpr SystemFault faults[] = {{SystemCall::Fsync, EIO}, {SystemCall::Open, EIO}, {SystemCall::Open, EMFILE}};
    for (const auto& [call, error] : faults) {
        SCOPED_TRACE(std::strerror(error));
        const TempFolder temp;
        const std::string first = temp.Write("first", "mine");
        const std::string second = temp.Path() + "second";
        const std::string reason = std::string("its folder could not be flushed to the disk: ") + std::strerror(error);
        std::string why;
        {
            const FailingCall fault(call, temp.Name(), error, 2);
            EXPECT_EQ(files::rename(first, second, &why), files::Move::Unflushed);
            EXPECT_EQ(why, reason);
            EXPECT_EQ(files::renameOntoFree(second, temp.Path() + "third", &why), files::MoveOntoFree::Unflushed);
            EXPECT_EQ(why, reason);
            EXPECT_EQ(fault.Failures(), 2);
        }
        EXPECT_EQ(temp.Read("third"), "mine");
        EXPECT_FALSE(files::isTaken(first) || files::isTaken(second));
        EXPECT_TRUE(files::flushFolderOf(temp.Path() + "third", &why)) << why;
    }
}

// Such a folder can't be opened, so nothing can flush it: that is its owner's choice, and no reason to fail.
TEST(FilesTest, AFolderThatMayBeWrittenButNotReadIsTakenAsItIs) {
    for (const auto mode : {std::filesystem::perms(0300), std::filesystem::perms(0333)}) {
        SCOPED_TRACE(testing::Message() << std::oct << static_cast<int>(mode));
        const TempFolder temp;
        const std::string from = temp.Write("from", "mine");
        std::filesystem::permissions(temp.Path(), mode);
        std::string why;
        {
            const HeldToPermissions asPlainUser;
            EXPECT_EQ(files::rename(from, temp.Path() + "to", &why), files::Move::Done) << why;
            EXPECT_EQ(files::renameOntoFree(temp.Path() + "to", temp.Path() + "free", &why), files::MoveOntoFree::Moved)
                << why;
        }
        std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(temp.Read("free"), "mine");
    }
}

// Without a move that refuses to replace, a file takes its new name as a link, which never replaces, and a folder
// takes an empty folder's place. What took the name before is kept, also when a look would have missed it.
TEST(FilesTest, AMoveOntoAFreeNameReplacesNothingWhereTheSystemCantPromiseIt) {
    for (const int unsupported : {ENOSYS, EINVAL}) {
        SCOPED_TRACE(std::strerror(unsupported));
        const TempFolder temp;
        const auto moveOntoFree = [&](const std::string& from, const std::string& to, std::string* why = nullptr) {
            const FailingCall unpromised(SystemCall::Rename, to, unsupported);
            const files::MoveOntoFree moved = files::renameOntoFree(temp.Path() + from, temp.Path() + to, why);
            EXPECT_EQ(unpromised.Failures(), 1) << to;
            return moved;
        };
        temp.Write("file", "mine");
        temp.Write("taken", "theirs");
        EXPECT_EQ(moveOntoFree("file", "taken"), files::MoveOntoFree::Taken);
        {
            // The name is taken just after a look at it, which finds nothing there.
            temp.Write("between", "theirs");
            const FailingCall lookTooEarly(SystemCall::Stat, "between", ENOENT, std::numeric_limits<int>::max());
            EXPECT_EQ(moveOntoFree("file", "between"), files::MoveOntoFree::Taken);
        }
        EXPECT_EQ(temp.Read("taken") + temp.Read("between"), "theirstheirs");
        EXPECT_EQ(moveOntoFree("file", "free"), files::MoveOntoFree::Moved);
        EXPECT_EQ(temp.Read("free"), "mine");
        EXPECT_FALSE(files::isTaken(temp.Path() + "file"));

        temp.Write("folder/inside", "kept");
        EXPECT_EQ(moveOntoFree("folder", "taken"), files::MoveOntoFree::Taken);
        EXPECT_EQ(moveOntoFree("folder", "moved"), files::MoveOntoFree::Moved);
        EXPECT_EQ(temp.Read("moved/inside"), "kept");
        EXPECT_EQ(temp.Read("taken"), "theirs");

        std::string why;
        {
            const FailingCall noLinks(SystemCall::Link, "unlinked", EPERM);
            EXPECT_EQ(moveOntoFree("free", "unlinked", &why), files::MoveOntoFree::Failed);
            EXPECT_EQ(noLinks.Failures(), 1);
        }
        EXPECT_EQ(why, "Operation not permitted");
        EXPECT_EQ(temp.Read("free"), "mine");
        EXPECT_FALSE(files::isTaken(temp.Path() + "unlinked"));
        {
            const FailingCall stays(SystemCall::Unlink, "free", EIO);
            EXPECT_EQ(moveOntoFree("free", "second", &why), files::MoveOntoFree::Failed);
            EXPECT_EQ(stays.Failures(), 1);
        }
        EXPECT_EQ(why, "it has the name " + temp.Path() +
                           "second too, as its own could not be taken away: " + std::strerror(EIO));
        EXPECT_EQ(temp.Read("free") + temp.Read("second"), "minemine");
    }
}

// A read that the system fails, for want of memory or descriptors or on a failing disk, says nothing of the file: it is
// neither missing nor damaged, the reason is given, and the next read has the file.
TEST(FilesTest, AReadThatTheSystemFailsIsNoDamageAndSaysWhy) {
    const TempFolder temp;
    const std::string path = temp.Write("file", "whole");
    for (const files::Links links : {files::Links::Followed, files::Links::Refused}) {
        for (const SystemFault& fault : FAILED_READS) {
            SCOPED_TRACE(testing::Message()
                         << "call " << static_cast<int>(fault.call) << ", " << std::strerror(fault.error)
                         << (links == files::Links::Refused ? ", links refused" : ""));
            files::ReadFailure failure = files::ReadFailure::Missing;
            std::string why;
            {
                const FailingCall failing(fault.call, "/file", fault.error);
                EXPECT_EQ(files::read(path, files::MAX_DATA_FILE_SIZE, &failure, &why, links), std::nullopt);
                EXPECT_EQ(failing.Failures(), 1);
            }
            EXPECT_EQ(failure, files::ReadFailure::Failed);
            EXPECT_EQ(why, std::strerror(fault.error));
            EXPECT_EQ(files::read(path, files::MAX_DATA_FILE_SIZE, nullptr, nullptr, links),
                      (Bytes{'w', 'h', 'o', 'l', 'e'}));
        }
    }
}

// Whatever a link under the name points to, a read that refuses links takes the link for damage and never opens its
// target; a look at the name tells what is there without following it.
TEST(FilesTest, ALinkIsDamageToAReadThatRefusesLinksAndItsTargetIsNeverOpened) {
    const TempFolder temp;
    const std::string target = temp.Write("target", "theirs");
    std::filesystem::create_directory(temp.Path() + "folder");
    const std::pair<const char*, std::string> links[] = {
        {"to a file", target}, {"to nothing", temp.Path() + "gone"}, {"to a folder", temp.Path() + "folder"}};
    for (const auto& [kind, to] : links) {
        SCOPED_TRACE(kind);
        const std::string path = temp.Path() + "link";
        std::filesystem::create_symlink(to, path);
        files::ReadFailure failure = files::ReadFailure::Missing;
        const FailingCall openOfTarget(SystemCall::Open, "/target", EIO);
        EXPECT_EQ(files::read(path, files::MAX_DATA_FILE_SIZE, &failure, nullptr, files::Links::Refused), std::nullopt);
        EXPECT_EQ(failure, files::ReadFailure::Damaged);
        EXPECT_EQ(openOfTarget.Failures(), 0) << "the target was opened";
        EXPECT_EQ(files::entryAt(path), files::Entry::Link);
        std::filesystem::remove(path);
    }
    EXPECT_EQ(files::read(target, files::MAX_DATA_FILE_SIZE, nullptr, nullptr, files::Links::Refused),
              (Bytes{'t', 'h', 'e', 'i', 'r', 's'}));

    ASSERT_EQ(::mkfifo((temp.Path() + "fifo").c_str(), 0600), 0);
    EXPECT_EQ(files::entryAt(temp.Path() + "none"), files::Entry::Nothing);
    EXPECT_EQ(files::entryAt(target), files::Entry::File);
    EXPECT_EQ(files::entryAt(temp.Path() + "folder"), files::Entry::Folder);
    EXPECT_EQ(files::entryAt(temp.Path() + "fifo"), files::Entry::Other);
    std::string why;
    const FailingCall failing(SystemCall::Stat, "/target", EIO);
    EXPECT_EQ(files::entryAt(target, &why), std::nullopt);
    EXPECT_EQ(why, "Input/output error");
}

// A call that says that no plain file has the name, where a look found one, is the system's trouble: the file may be
// whole, and is not to be set aside. Only a look that shows something else makes it damage, as when something took the
// name between the look and the open; and a link that did is refused by the open, and never followed. A followed link
// that leads round in circles is the one answer of a look that tells what has the name.
TEST(FilesTest, ACallThatTakesAPlainFileForNoneFailsAndOnlyWhatALookShowsIsDamage) {
    const TempFolder temp;
    const std::string path = temp.Write("file", "whole");
    for (const files::Links links : {files::Links::Followed, files::Links::Refused}) {
        for (const SystemCall call : {SystemCall::Stat, SystemCall::Open, SystemCall::Read}) {
            for (const int error : {ENXIO, ENODEV, ELOOP, EISDIR}) {
                SCOPED_TRACE(testing::Message() << "call " << static_cast<int>(call) << ", " << std::strerror(error)
                                                << (links == files::Links::Refused ? ", links refused" : ""));
                files::ReadFailure failure = files::ReadFailure::Missing;
                std::string why;
                {
                    const FailingCall failing(call, "/file", error);
                    EXPECT_EQ(files::read(path, files::MAX_DATA_FILE_SIZE, &failure, &why, links), std::nullopt);
                    EXPECT_EQ(failing.Failures(), 1);
                }
                const bool loopOfLinks = call == SystemCall::Stat && error == ELOOP && links == files::Links::Followed;
                EXPECT_EQ(failure, loopOfLinks ? files::ReadFailure::Damaged : files::ReadFailure::Failed);
                EXPECT_EQ(why, std::strerror(error));
            }
        }
    }

    const std::string target = temp.Write("target", "theirs");
    const std::pair<const char*, std::function<void()>> takers[] = {
        {"a link", [&] { std::filesystem::create_symlink(target, path); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        {"a fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a socket",
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX};
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(socket);
         }},
    };
    for (const auto& [kind, take] : takers) {
        SCOPED_TRACE(kind);
        temp.Write("file", "whole");
        files::ReadFailure failure = files::ReadFailure::Missing;
        {
            const FailingCall between(SystemCall::Open, "/file", [&] {
                std::filesystem::remove(path);
                take();
            });
            const FailingCall openOfTarget(SystemCall::Open, "/target", EIO);
            EXPECT_EQ(files::read(path, files::MAX_DATA_FILE_SIZE, &failure, nullptr, files::Links::Refused),
                      std::nullopt);
            EXPECT_EQ(between.Failures(), 1);
            EXPECT_EQ(openOfTarget.Failures(), 0) << "the target was opened";
        }
        EXPECT_EQ(failure, files::ReadFailure::Damaged);
        std::filesystem::remove(path);
    }
}

// Some file systems have no flush for folders at all, and say so: there is nothing to flush, and a move there is done
// once it has happened. A file's flush that answers so has not put its bytes on the disk.
TEST(FilesTest, AFolderWhoseFileSystemHasNoFlushForFoldersIsTakenAsItIs) {
    for (const int error : {EINVAL, EOPNOTSUPP, ENOTSUP}) {
        for (const int times : {1, FailingCall::EVERY_TIME}) {
            SCOPED_TRACE(testing::Message() << std::strerror(error) << (times == 1 ? ", once" : ", every time"));
            const TempFolder temp;
            const std::string from = temp.Write("from", "mine");
            std::string why;
            {
                const FailingCall noFlush(SystemCall::Fsync, temp.Name(), error, times);
                EXPECT_EQ(files::rename(from, temp.Path() + "to", &why), files::Move::Done) << why;
                EXPECT_EQ(files::renameOntoFree(temp.Path() + "to", temp.Path() + "free", &why),
                          files::MoveOntoFree::Moved)
                    << why;
                EXPECT_TRUE(files::flushFolderOf(temp.Path() + "free", &why)) << why;
                EXPECT_EQ(noFlush.Failures(), times == 1 ? 1 : 3);
            }
            EXPECT_EQ(temp.Read("free"), "mine");

            const FailingCall fileFlush(SystemCall::Fsync, "/file", error);
            EXPECT_FALSE(files::write(temp.Path() + "file", Bytes{1}, &why));
            EXPECT_EQ(why, std::strerror(error));
            EXPECT_FALSE(files::isTaken(temp.Path() + "file"));
        }
    }
}

// A call that a signal interrupts has done nothing, and is to be made again. With every call of one kind interrupted
// once, in the folder and on each of its files, the file layer answers as it does undisturbed, whatever the kind.
TEST(FilesTest, EveryCallThatASignalInterruptsIsMadeAgain) {
    const auto play = [](const TempFolder& temp) {
        const auto at = [&](const char* name) { return temp.Path() + name; };
        std::vector<std::string> answers;
        const auto tell = [&](auto answer) { answers.push_back(testing::PrintToString(answer)); };
        tell(files::write(at("a.sav"), Bytes{'a'}));
        tell(files::write(at("a.sav"), Bytes{'b'}));
        tell(files::read(at("a.sav"), files::MAX_DATA_FILE_SIZE, nullptr, nullptr, files::Links::Refused));
        tell(files::read(at("a.sav")));
        tell(static_cast<int>(files::rename(at("a.sav"), at("b.sav"))));
        tell(static_cast<int>(files::renameOntoFree(at("b.sav"), at("c.sav"))));
        {
            // Without a move that refuses to replace, a file is linked and a folder moves onto one made for it.
            const FailingCall unpromisedToFile(SystemCall::Rename, "linked.sav", EINVAL);
            const FailingCall unpromisedToFolder(SystemCall::Rename, "moved.sav", EINVAL);
            tell(static_cast<int>(files::renameOntoFree(at("c.sav"), at("linked.sav"))));
            tell(static_cast<int>(files::renameOntoFree(at("folder.sav"), at("moved.sav"))));
        }
        tell(static_cast<int>(files::entryAt(at("linked.sav")).value()));
        tell(files::isTaken(at("linked.sav")));
        tell(files::exists(at("linked.sav")));
        tell(files::size(at("linked.sav")));
        tell(files::flushFolderOf(at("linked.sav")));
        tell(files::remove(at("linked.sav")));
        tell(files::remove(at("moved.sav")));
        return answers;
    };
    const std::vector<std::string> undisturbed = {"true",
                                                  "true",
                                                  "({ 'b' (98, 0x62) })",
                                                  "({ 'b' (98, 0x62) })",
                                                  "0",
                                                  "0",
                                                  "0",
                                                  "0",
                                                  "1",
                                                  "true",
                                                  "true",
                                                  "(1)",
                                                  "true",
                                                  "true",
                                                  "true"};
    constexpr std::optional<SystemCall> calls[] = {
        std::nullopt,       SystemCall::Open, SystemCall::Read,   SystemCall::Stat,  SystemCall::Fsync,
        SystemCall::Rename, SystemCall::Link, SystemCall::Unlink, SystemCall::Mkdir, SystemCall::Close};
    for (const std::optional<SystemCall> call : calls) {
        SCOPED_TRACE(call ? "call " + std::to_string(static_cast<int>(*call)) : "none");
        const TempFolder temp;
        std::filesystem::create_directory(temp.Path() + "folder.sav");
        std::optional<FailingCall> inFiles, inFolder;
        if (call) {
            inFiles.emplace(*call, ".sav", EINTR, FailingCall::EVERY_TIME, FailingCall::EVERY_OTHER);
            inFolder.emplace(*call, temp.Name(), EINTR, FailingCall::EVERY_TIME, FailingCall::EVERY_OTHER);
        }
        EXPECT_EQ(play(temp), undisturbed);
        if (call) {
            EXPECT_GT(inFiles->Failures() + inFolder->Failures(), 0) << "no such call was met";
        }
    }
}

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
using Bytes = std::vector<std::uint8_t>;
}

/// Whole-file access. A relative path is looked for under each search path in turn; an absolute one is taken as it
/// is. Nothing here needs a window or logs: the caller knows whether a missing file is an error. A call of the system
/// that a signal interrupts is made again, so no answer here is an interruption.
namespace engine::files {

/// Folders, each ending with a slash, the first searched first.
std::vector<std::string> getSearchPaths();
void setSearchPaths(std::vector<std::string> paths);

/// The folder for saves and settings, ending with a slash.
std::string getWritablePath();
void setWritablePath(std::string path);

/// What the host does before a save is written: makes the writable folder again if it has gone since the start, with
/// the checks that it made then, and makes sure that it is still this program's alone. Answers nothing when the folder
/// may be written, or else why not, in words fit for an error message.
using WritablePathGuard = std::function<std::optional<std::string>()>;
void setWritablePathGuard(WritablePathGuard guard);

/// Runs the host's guard; with none, the folder is taken as it is.
std::optional<std::string> guardWritablePath();

/// The full path of an existing file, or nothing.
std::optional<std::string> resolve(const std::string& path);

bool exists(const std::string& path);

/// Whether anything at all has the name, a folder or a dangling link too: a rename onto it would fail, or replace it.
bool isTaken(const std::string& path);

/// What has a name, looked at without following a link.
enum class Entry { Nothing = 0, File = 1, Folder = 2, Link = 3, Other = 4 };

/// Nothing when the system could not look, and `why` then receives its reason: the name may hold anything.
std::optional<Entry> entryAt(const std::string& path, std::string* why = nullptr);

/// Which file has a name, as far as a look tells: another file, or the same one written or moved since, looks
/// otherwise.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    /// In nanoseconds: the last change of the bytes, and of anything about the file, which a move is too.
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const Identity&) const = default;
};

/// What has a name and which it is; `Entry::Nothing` has no identity.
struct Look {
    Entry entry = Entry::Nothing;
    Identity identity;

    bool operator==(const Look&) const = default;
};

/// As `entryAt`, with the identity of what has the name.
std::optional<Look> lookAt(const std::string& path, std::string* why = nullptr);

std::optional<std::uint64_t> size(const std::string& path);

/// Far more than any file that the game ships, so a read is refused before it asks for memory that isn't there.
inline constexpr std::uint64_t MAX_DATA_FILE_SIZE = std::uint64_t{64} << 20;

/// Why a read gave nothing. Only `Missing`, `TooLarge` and `Damaged` say anything of what lies under the name; a file
/// that was `Denied` or whose read `Failed` may be whole, and a later read may well succeed.
enum class ReadFailure {
    Missing = 0,
    /// Its permissions, or another user's file.
    Denied = 1,
    TooLarge = 2,
    /// Something that is no plain file has the name, as a look at it shows: a folder, a fifo, or a link that the read
    /// may not follow or that leads round in circles.
    Damaged = 3,
    /// The system could not open, look at or read it (an input or output error, no memory, no descriptor left), or it
    /// said that no plain file had the name where a look found one.
    Failed = 4,
};

/// Whether a read goes through a link that has the file's name.
enum class Links { Followed = 0, Refused = 1 };

/// The whole file, when it holds no more than `limit` bytes. When the system refused an open, a look or a read, `why`
/// receives its reason, as it always does for `Denied` and `Failed`. With `Links::Refused`, a link under the name, one
/// that leads nowhere too, is `Damaged`, and whatever it points to is never opened.
std::optional<Bytes> read(const std::string& path, std::uint64_t limit = MAX_DATA_FILE_SIZE,
                          ReadFailure* failure = nullptr, std::string* why = nullptr, Links links = Links::Followed);

/// Writes the bytes as a fresh file under the name. Whatever had the name before (a file, a link, a fifo) is removed,
/// never written through, so no file elsewhere is changed and no read-only leftover blocks the write; a folder or a
/// device under the name is left alone and the write fails. True only when the bytes have been flushed to the disk;
/// the name is the folder's, which `flushFolderOf` flushes. A write that fails takes away what it wrote, so that
/// nothing half written is ever found under the name; `why` then receives the system's reason.
bool write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* why = nullptr);

/// Makes the names in the folder of `path` outlast a power cut, as a write does its bytes: a name that was made, moved
/// or removed lives in its folder. A folder that may be written but not read can't be opened to be flushed, and some
/// file systems have no flush for folders; such a folder is taken as it is, and the answer is true. Otherwise true only
/// when the folder has reached the disk; else `why` receives the reason.
bool flushFolderOf(const std::string& path, std::string* why = nullptr);

/// How a move ended.
enum class Move {
    Done = 0,
    /// The file is still under its old name.
    Failed = 1,
    /// The file has the new name, but its folder could not be flushed, so a power cut may yet give it back its old one.
    Unflushed = 2,
};

/// Replaces `to` if it exists. `Done` only when the file has moved and its folder has been flushed (`flushFolderOf`);
/// else `why` receives the reason.
Move rename(const std::string& from, const std::string& to, std::string* why = nullptr);

/// How a move onto a name that must be free ended.
enum class MoveOntoFree {
    Moved = 0,
    Taken = 1,
    /// The file is still under its old name, and may have the new one too (see `renameOntoFree`).
    Failed = 2,
    /// The file has the new name, but the folder could not be flushed, so a power cut may yet give it back its old one.
    Unflushed = 3,
};

/// Moves the file only if nothing has the name `to`, and never replaces what has it, even something that came there
/// a moment ago; the folder is then flushed, as by `rename`. Where the system or the file system can't promise that
/// of a move, a file gets the new name as a second link before the old one goes, and a folder moves onto an empty
/// folder made for it, which only an empty folder can have replaced meanwhile. On a file system without links the
/// move of a file then fails. When the old name can't be taken away after the link, the file keeps both names and the
/// answer is `Failed`: it is to be taken as not moved. Unless the answer is `Moved` or `Taken`, `why` receives the
/// reason.
MoveOntoFree renameOntoFree(const std::string& from, const std::string& to, std::string* why = nullptr);

bool remove(const std::string& path);

} // namespace engine::files

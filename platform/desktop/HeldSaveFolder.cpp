#include "platform/desktop/HeldSaveFolder.h"

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Status.h"
#include "engine/system/Uninterrupted.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using engine::files::uninterrupted;

/// Nothing when the system could not look, and `error` then receives its reason.
std::optional<struct stat> Status(const fs::path& path, engine::files::Links links, int& error) {
    const std::optional<struct stat> status = engine::files::statusOf(path, links);
    if (!status)
        error = errno;
    return status;
}

bool IsNothingThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

/// What, on the way to a folder that could not be made, is in the way: the nearest entry that is there, when it is
/// no folder. The system says only "File exists", which names neither the entry nor what is wrong with it. An entry
/// that can't be looked at, as its name is too long or a folder above may not be searched, is not known to be there.
std::optional<std::string> FindObstacle(fs::path path) {
    for (path = path.lexically_normal(); path.has_relative_path(); path = path.parent_path()) {
        if (!path.has_filename())
            continue;
        int error = 0;
        const std::optional<struct stat> entry = Status(path, engine::files::Links::Refused, error);
        if (!entry)
            continue;
        const std::optional<struct stat> target = Status(path, engine::files::Links::Followed, error);
        if (target && S_ISDIR(target->st_mode))
            return std::nullopt;
        if (!S_ISLNK(entry->st_mode))
            return path.string() + " is not a folder";
        if (!target && IsNothingThere(error))
            return path.string() + " is a link to nothing";
        if (!target)
            return path.string() + " is a link that cannot be followed: " + std::strerror(error);
        return path.string() + " is a link to no folder";
    }
    return std::nullopt;
}

/// Makes the folder, after those above it that are missing. Nothing when it is there, or else the system's reason.
std::optional<int> MakeFolders(const fs::path& folder) {
    // The user's umask takes away what they want no one else to have.
    constexpr mode_t ALL_RIGHTS = 0777;
    const auto make = [&] { return uninterrupted(::mkdir, folder.c_str(), ALL_RIGHTS) == 0 || errno == EEXIST; };
    if (make())
        return std::nullopt;
    if (errno != ENOENT || !folder.has_relative_path())
        return errno;
    if (const std::optional<int> error = MakeFolders(folder.parent_path()))
        return error;
    return make() ? std::nullopt : std::optional(errno);
}

} // namespace

HeldSaveFolder::HeldSaveFolder(std::string path, std::string title)
    : _path(std::move(path)), _title(std::move(title)) {}

HeldSaveFolder::~HeldSaveFolder() {
    if (_guards_saves)
        engine::files::setWritablePathGuard(nullptr);
}

std::optional<std::string> HeldSaveFolder::Take() {
    if (auto why = Make(_path))
        return "it cannot be made: " + *why;
    if (auto why = _CheckWritable())
        return why;
    return _Lock();
}

void HeldSaveFolder::GuardSaves() {
    _guards_saves = true;
    engine::files::setWritablePathGuard([this] { return Take(); });
}

std::optional<std::string> HeldSaveFolder::Make(const std::string& path) {
    const fs::path folder = fs::path(path).lexically_normal();
    std::optional<int> error = MakeFolders(folder.has_filename() ? folder : folder.parent_path());
    if (!error) {
        int lookError = 0;
        const std::optional<struct stat> made = Status(folder, engine::files::Links::Followed, lookError);
        if (made && S_ISDIR(made->st_mode))
            return std::nullopt;
        if (!made)
            error = lookError;
    }
    if (const std::optional<std::string> obstacle = FindObstacle(path))
        return obstacle;
    return error ? std::strerror(*error) : path + " is not a folder";
}

std::optional<std::string> HeldSaveFolder::_CheckWritable() const {
    if (uninterrupted(::access, _path.c_str(), W_OK | X_OK) != 0)
        return "it may not be written: " + std::string(std::strerror(errno));
    return std::nullopt;
}

std::optional<std::string> HeldSaveFolder::_Lock() {
    // A lock that can't be looked at is no sign of another copy, and taking it again would be refused by the one that
    // this copy holds.
    std::string why;
    const std::optional<bool> inPlace = _lock ? _lock->IsInPlace(why) : false;
    if (!inPlace)
        return "its lock " + _lock->GetFile() + " cannot be looked at: " + why;
    if (*inPlace)
        return std::nullopt;
    // A lock that was refused keeps the one held before, which guards whatever it still guards.
    auto lock = std::make_unique<FolderLock>(_path);
    switch (lock->GetState()) {
    case FolderLock::State::HeldByAnother:
        return "another copy of " + _title + " is already running with these saves";
    case FolderLock::State::Failed:
        return "its lock " + lock->GetFile() + " cannot be taken: " + lock->GetProblem();
    case FolderLock::State::Unguarded:
        engine::log::write("Warning: nothing keeps another copy of " + _title + " off the saves in " + _path + ", as " +
                           lock->GetFile() + " cannot be locked: " + lock->GetProblem());
        break;
    case FolderLock::State::Held:
        break;
    }
    _lock = std::move(lock);
    return std::nullopt;
}

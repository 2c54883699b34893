#include "platform/desktop/HeldSaveFolder.h"

#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// What, on the way to a folder that could not be made, is in the way: the nearest entry that is there, when it is
/// no folder. The system says only "File exists", which names neither the entry nor what is wrong with it. An entry
/// that can't be looked at, as its name is too long or a folder above may not be searched, is not known to be there.
std::optional<std::string> FindObstacle(fs::path path) {
    for (path = path.lexically_normal(); path.has_relative_path(); path = path.parent_path()) {
        if (!path.has_filename())
            continue;
        std::error_code error;
        const fs::file_status entry = fs::symlink_status(path, error);
        if (entry.type() == fs::file_type::not_found || entry.type() == fs::file_type::none)
            continue;
        const fs::file_status target = fs::status(path, error);
        if (fs::is_directory(target))
            return std::nullopt;
        if (!fs::is_symlink(entry))
            return path.string() + " is not a folder";
        if (target.type() == fs::file_type::not_found)
            return path.string() + " is a link to nothing";
        if (target.type() == fs::file_type::none)
            return path.string() + " is a link that cannot be followed: " + error.message();
        return path.string() + " is a link to no folder";
    }
    return std::nullopt;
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
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && fs::is_directory(path, error))
        return std::nullopt;
    if (const std::optional<std::string> obstacle = FindObstacle(path))
        return obstacle;
    return error ? error.message() : path + " is not a folder";
}

std::optional<std::string> HeldSaveFolder::_CheckWritable() const {
    if (::access(_path.c_str(), W_OK | X_OK) != 0)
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

#include "platform/desktop/FolderLock.h"

#include "engine/system/Status.h"
#include "engine/system/Uninterrupted.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

namespace files = engine::files;
using engine::files::uninterrupted;

// The folder is opened only as a place, which needs no right to list it: a folder that may be written but not read is
// still one where saves are written.
constexpr int FOLDER_FLAGS = O_PATH | O_DIRECTORY | O_CLOEXEC;
// Never through a link, never waiting for a fifo's writer, and closed on exec so that a browser that the game starts,
// which may outlive it, does not keep the lock.
constexpr int FILE_FLAGS = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
// Readable by all, so that any user who may write the saves can open it to take the lock.
constexpr mode_t FILE_MODE = 0644;

std::string SystemReason(int error) {
    return std::strerror(error);
}

bool IsLockMissingFromFileSystem(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP;
}

} // namespace

FolderLock::FolderLock(const std::string& folder) : _folder(folder) {
    _Take();
}

FolderLock::~FolderLock() {
    for (const int descriptor : {_descriptor, _folder_descriptor}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

std::optional<bool> FolderLock::IsInPlace(std::string& why) const {
    const auto folder = files::statusOf(_folder);
    const auto file = folder ? files::statusOf(GetFile(), files::Links::Refused) : std::nullopt;
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        why = SystemReason(errno);
        return std::nullopt;
    }
    return Identity{folder->st_dev, folder->st_ino} == _folder_identity &&
           Identity{file->st_dev, file->st_ino} == _file_identity;
}

void FolderLock::_Take() {
    if (_Open())
        _Lock();
}

bool FolderLock::_Open() {
    _folder_descriptor = uninterrupted(::open, _folder.c_str(), FOLDER_FLAGS);
    const auto folder = _folder_descriptor >= 0 ? files::statusOf(_folder_descriptor) : std::nullopt;
    if (!folder) {
        _Fail("cannot open its folder: " + SystemReason(errno));
        return false;
    }
    _folder_identity = {folder->st_dev, folder->st_ino};

    _descriptor = uninterrupted(::openat, _folder_descriptor, FILE_NAME, FILE_FLAGS, FILE_MODE);
    if (_descriptor < 0) {
        const int error = errno;
        const auto entry = files::statusOf(GetFile(), files::Links::Refused);
        _Fail(error == ELOOP && entry && S_ISLNK(entry->st_mode) ? "it is a link" : SystemReason(error));
        return false;
    }
    const auto file = files::statusOf(_descriptor);
    if (!file || !S_ISREG(file->st_mode)) {
        _Fail(file ? "it is not a plain file" : SystemReason(errno));
        return false;
    }
    _file_identity = {file->st_dev, file->st_ino};
    return true;
}

void FolderLock::_Lock() {
    if (uninterrupted(::flock, _descriptor, LOCK_EX | LOCK_NB) == 0) {
        _state = State::Held;
        return;
    }
    const int error = errno;
    _problem = SystemReason(error);
    if (error == EWOULDBLOCK)
        _state = State::HeldByAnother;
    else if (IsLockMissingFromFileSystem(error))
        _state = State::Unguarded;
    else
        _state = State::Failed;
}

void FolderLock::_Fail(const std::string& problem) {
    _state = State::Failed;
    _problem = problem;
}

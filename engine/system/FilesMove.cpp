#include "engine/system/Descriptor.h"
#include "engine/system/Files.h"
#include "engine/system/Status.h"
#include "engine/system/Uninterrupted.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

// Moving a file, and making its new name last: a name lives in its folder, which has to reach the disk too if the name
// is to outlast a power cut.
namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// Gives the reason, if anyone asked.
void tell(std::string* why, std::string reason) {
    if (why)
        *why = std::move(reason);
}

MoveOntoFree fail(std::string* why, int error) {
    tell(why, std::strerror(error));
    return MoveOntoFree::Failed;
}

MoveOntoFree flushAfterMove(const std::string& to, std::string* why) {
    return flushFolderOf(to, why) ? MoveOntoFree::Moved : MoveOntoFree::Unflushed;
}

// A link never takes a name from anyone. Taking the new name back after a failed removal could remove whatever took
// its place meanwhile, so the file keeps both, and the caller finds it where it was.
MoveOntoFree linkOntoFree(const std::string& from, const std::string& to, std::string* why) {
    if (uninterrupted(::link, from.c_str(), to.c_str()) != 0)
        return errno == EEXIST ? MoveOntoFree::Taken : fail(why, errno);
    if (uninterrupted(::unlink, from.c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        tell(why, "it has the name " + to + " too, as its own could not be taken away: " + std::strerror(error));
        return MoveOntoFree::Failed;
    }
    return flushAfterMove(to, why);
}

// No link can be made to a folder. An empty one takes the name first, and a move replaces an empty folder only, so
// anything else that came there meanwhile refuses it.
MoveOntoFree moveFolderOntoFree(const std::string& from, const std::string& to, std::string* why) {
    constexpr mode_t OWNER_ONLY = 0700;
    if (uninterrupted(::mkdir, to.c_str(), OWNER_ONLY) != 0)
        return errno == EEXIST ? MoveOntoFree::Taken : fail(why, errno);
    if (uninterrupted(::rename, from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        uninterrupted(::rmdir, to.c_str());
        return fail(why, error);
    }
    return flushAfterMove(to, why);
}

} // namespace

bool flushFolderOf(const std::string& path, std::string* why) {
    const fs::path folder = fs::path(path).parent_path();
    const Descriptor descriptor(
        uninterrupted(::open, folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Nothing else flushes a folder, and one that may be written but not read can't be opened: its names reach the
    // disk when the system writes them back by itself.
    if (descriptor.get() < 0 && errno == EACCES)
        return true;
    if (descriptor.get() >= 0 && uninterrupted(::fsync, descriptor.get()) == 0)
        return true;
    // Some file systems have no flush for folders at all, and say so when asked (network and FUSE ones, the shared
    // folders of virtual machines): a name there lasts as long as the file system makes it, and nothing more can be
    // done. Any other answer is a flush that failed.
    const int error = errno;
    if (descriptor.get() >= 0 && (error == EINVAL || error == EOPNOTSUPP || error == ENOTSUP))
        return true;
    tell(why, std::string("its folder could not be flushed to the disk: ") + std::strerror(error));
    return false;
}

Move rename(const std::string& from, const std::string& to, std::string* why) {
    if (uninterrupted(::rename, from.c_str(), to.c_str()) != 0) {
        tell(why, std::strerror(errno));
        return Move::Failed;
    }
    return flushFolderOf(to, why) ? Move::Done : Move::Unflushed;
}

MoveOntoFree renameOntoFree(const std::string& from, const std::string& to, std::string* why) {
    if (uninterrupted(::renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return flushAfterMove(to, why);
    const int error = errno;
    if (error == EEXIST)
        return MoveOntoFree::Taken;
    // Only a system or a file system that can't promise to replace nothing goes on.
    if (error != ENOSYS && error != EINVAL)
        return fail(why, error);
    const std::optional<struct stat> entry = statusOf(from, Links::Refused);
    if (!entry)
        return fail(why, errno);
    return S_ISDIR(entry->st_mode) ? moveFolderOntoFree(from, to, why) : linkOntoFree(from, to, why);
}

} // namespace engine::files

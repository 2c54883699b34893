#include "engine/system/Descriptor.h"
#include "engine/system/Files.h"
#include "engine/system/Status.h"
#include "engine/system/Uninterrupted.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

// Writing a whole file, at the level of descriptors: a write never goes through whatever held the name before.
namespace engine::files {
namespace {

/// Gives the reason for the last failed call, if anyone asked.
bool fail(std::string* why, int error) {
    if (why)
        *why = std::strerror(error);
    return false;
}

// A name that holds a folder or a device is not the caller's to remove; everything else under it goes.
bool clearName(const std::string& path, std::string* why) {
    const std::optional<struct stat> entry = statusOf(path, Links::Refused);
    if (!entry)
        return errno == ENOENT || fail(why, errno);
    if (S_ISDIR(entry->st_mode))
        return fail(why, EISDIR);
    if (S_ISCHR(entry->st_mode) || S_ISBLK(entry->st_mode))
        return fail(why, EEXIST);
    return uninterrupted(::unlink, path.c_str()) == 0 || errno == ENOENT || fail(why, errno);
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = uninterrupted(::write, descriptor, bytes.data(), bytes.size());
        if (written < 0)
            return false;
        // Nothing written and no error: the disk has no room left, which the next call would say.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* why) {
    constexpr mode_t READ_WRITE_FOR_ALL = 0666;
    if (!clearName(path, why))
        return false;
    Descriptor file(
        uninterrupted(::open, path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, READ_WRITE_FOR_ALL));
    if (file.get() < 0)
        return fail(why, errno);
    const bool flushed = writeAll(file.get(), bytes) && uninterrupted(::fsync, file.get()) == 0;
    const int flushError = errno;
    // An interrupted close has closed the file all the same, and lost nothing that the flush had put on the disk.
    const bool closed = ::close(file.release()) == 0 || (flushed && errno == EINTR);
    if (flushed && closed)
        return true;
    // The file is ours since the exclusive open, and what it holds may be anything from nothing to all but the end.
    const int error = flushed ? errno : flushError;
    uninterrupted(::unlink, path.c_str());
    return fail(why, error);
}

} // namespace engine::files

#include "engine/system/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

// Reading and writing a whole file, at the level of descriptors: a read knows its bound before it asks for memory,
// and a write never goes through whatever held the name before.
namespace engine::files {
namespace {

/// Closes the file when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    int get() const { return _descriptor; }
    int release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

ReadFailure failureOfOpen(int error) {
    if (error == EACCES || error == EPERM)
        return ReadFailure::Denied;
    return error == ENOENT || error == ENOTDIR ? ReadFailure::Missing : ReadFailure::Damaged;
}

// One byte more than the bound, so that reading it shows the file to be too large; no bound at all stays no bound.
std::uint64_t oneMore(std::uint64_t limit) {
    return limit == std::numeric_limits<std::uint64_t>::max() ? limit : limit + 1;
}

// The size that the file reports is only where reading starts: a file may grow while it is read, or report nothing.
std::optional<Bytes> readAtMost(int descriptor, std::uint64_t limit, std::uint64_t expected, ReadFailure& failure) {
    constexpr std::uint64_t FIRST_CAPACITY = 4096;
    const std::uint64_t capacity = oneMore(limit);
    Bytes bytes(static_cast<std::size_t>(std::min(std::max(oneMore(expected), FIRST_CAPACITY), capacity)));
    std::size_t length = 0;
    for (;;) {
        if (length == bytes.size()) {
            if (length > limit) {
                failure = ReadFailure::TooLarge;
                return std::nullopt;
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{length} * 2, capacity)));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + length, bytes.size() - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = ReadFailure::Damaged;
            return std::nullopt;
        }
        if (got == 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    bytes.resize(length);
    return bytes;
}

// Something that is no file, a folder or a fifo, where a file was expected is damage; a search path is only passed
// over.
bool isOtherThanFile(const std::string& path) {
    struct stat entry {};
    return path.starts_with('/') && ::stat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode);
}

/// Gives the reason for the last failed call, if anyone asked.
bool fail(std::string* why, int error) {
    if (why)
        *why = std::strerror(error);
    return false;
}

// A name that holds a folder or a device is not the caller's to remove; everything else under it goes.
bool clearName(const std::string& path, std::string* why) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT || fail(why, errno);
    if (S_ISDIR(entry.st_mode))
        return fail(why, EISDIR);
    if (S_ISCHR(entry.st_mode) || S_ISBLK(entry.st_mode))
        return fail(why, EEXIST);
    return ::unlink(path.c_str()) == 0 || errno == ENOENT || fail(why, errno);
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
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

std::optional<Bytes> read(const std::string& path, std::uint64_t limit, ReadFailure* failure, std::string* reason,
                          Links links) {
    ReadFailure ignored = ReadFailure::Missing;
    ReadFailure& why = failure ? *failure : ignored;
    const std::optional<std::string> found = resolve(path);
    if (!found) {
        why = isOtherThanFile(path) ? ReadFailure::Damaged : ReadFailure::Missing;
        return std::nullopt;
    }

    // Not blocking keeps a fifo that took the file's place since it was resolved from holding the game up.
    const int noFollow = links == Links::Refused ? O_NOFOLLOW : 0;
    const Descriptor file(::open(found->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow));
    struct stat info {};
    if (file.get() < 0) {
        why = failureOfOpen(errno);
        fail(reason, errno);
        return std::nullopt;
    }
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        why = ReadFailure::Damaged;
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        why = ReadFailure::TooLarge;
        return std::nullopt;
    }
    return readAtMost(file.get(), limit, static_cast<std::uint64_t>(info.st_size), why);
}

bool write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* why) {
    constexpr mode_t READ_WRITE_FOR_ALL = 0666;
    if (!clearName(path, why))
        return false;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, READ_WRITE_FOR_ALL));
    if (file.get() < 0)
        return fail(why, errno);
    const bool flushed = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    const int flushError = errno;
    const bool closed = ::close(file.release()) == 0;
    if (flushed && closed)
        return true;
    // The file is ours since the exclusive open, and what it holds may be anything from nothing to all but the end.
    const int error = flushed ? errno : flushError;
    ::unlink(path.c_str());
    return fail(why, error);
}

} // namespace engine::files

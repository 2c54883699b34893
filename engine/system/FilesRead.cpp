#include "engine/system/Descriptor.h"
#include "engine/system/Files.h"
#include "engine/system/Status.h"
#include "engine/system/Uninterrupted.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <string>

// Reading a whole file, at the level of descriptors: a read knows its bound before it asks for memory.
namespace engine::files {
namespace {

// What the system's refusal to open a file or to look at its name tells of what lies there. Only its own words for
// "nothing there" and "not yours" say anything of the file, and a followed link's for one that leads round in circles:
// any other error is the system's own trouble (a failing disk, no memory or no descriptor left), and the file may be
// whole. Once a file is open, nothing that the system says of it tells more than that.
ReadFailure failureOf(int error, Links links) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ReadFailure::Missing;
    case EACCES:
    case EPERM:
        return ReadFailure::Denied;
    case ELOOP:
        return links == Links::Followed ? ReadFailure::Damaged : ReadFailure::Failed;
    default:
        return ReadFailure::Failed;
    }
}

/// Where a read stopped, and the system's reason when it gave one.
struct Refusal {
    ReadFailure failure;
    int error = 0;
    /// The reason in words of our own, where the system gave no number.
    std::string words;
};

Refusal refusalOf(int error, Links links) {
    return {failureOf(error, links), error};
}

// An absolute path is taken as it is, and anything under it that is no plain file is damage. Under the search paths
// only a plain file counts and anything else is passed over, but a look that the system could not make stops the
// search, as the file may lie behind it.
std::optional<std::string> locate(const std::string& path, Links links, Refusal& refusal) {
    if (path.starts_with('/')) {
        const std::optional<struct stat> entry = statusOf(path, links);
        if (!entry) {
            refusal = refusalOf(errno, links);
            return std::nullopt;
        }
        if (S_ISREG(entry->st_mode))
            return path;
        refusal = {ReadFailure::Damaged};
        return std::nullopt;
    }
    for (const std::string& folder : getSearchPaths()) {
        const std::string candidate = folder + path;
        if (const std::optional<struct stat> entry = statusOf(candidate, links)) {
            if (S_ISREG(entry->st_mode))
                return candidate;
        } else if (failureOf(errno, links) == ReadFailure::Failed) {
            refusal = refusalOf(errno, links);
            return std::nullopt;
        }
    }
    refusal = {ReadFailure::Missing};
    return std::nullopt;
}

// An open that says that no plain file has the name (a link that it may not follow or that leads round in circles, a
// socket, a device with no driver, a folder), where the look before it found one, is taken at its word only when a
// second look agrees: something else may have taken the name meanwhile, and the open refuses a link for that.
// Otherwise it is the system's trouble, such as a file system that answers oddly, and the file may be whole.
Refusal refusalOfOpen(const std::string& path, Links links, int error) {
    if (error != ELOOP && error != ENXIO && error != ENODEV && error != EISDIR)
        return refusalOf(error, links);
    const std::optional<struct stat> entry = statusOf(path, links);
    if (!entry)
        return refusalOf(errno, links);
    return S_ISREG(entry->st_mode) ? Refusal{ReadFailure::Failed, error} : Refusal{ReadFailure::Damaged};
}

// One byte more than the bound, so that reading it shows the file to be too large; no bound at all stays no bound.
std::uint64_t oneMore(std::uint64_t limit) {
    return limit == std::numeric_limits<std::uint64_t>::max() ? limit : limit + 1;
}

// The size that the file reports is only where reading starts: a file may grow while it is read, or report nothing.
std::optional<Bytes> readAtMost(int descriptor, std::uint64_t limit, std::uint64_t expected, Refusal& refusal) {
    constexpr std::uint64_t FIRST_CAPACITY = 4096;
    const std::uint64_t capacity = oneMore(limit);
    Bytes bytes(static_cast<std::size_t>(std::min(std::max(oneMore(expected), FIRST_CAPACITY), capacity)));
    std::size_t length = 0;
    for (;;) {
        if (length == bytes.size()) {
            if (length > limit) {
                refusal = {ReadFailure::TooLarge};
                return std::nullopt;
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{length} * 2, capacity)));
        }
        const ssize_t got = uninterrupted(::read, descriptor, bytes.data() + length, bytes.size() - length);
        if (got < 0) {
            refusal = {ReadFailure::Failed, errno};
            return std::nullopt;
        }
        if (got == 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    bytes.resize(length);
    return bytes;
}

std::optional<Bytes> readWhole(const std::string& path, std::uint64_t limit, Links links, Refusal& refusal) {
    const std::optional<std::string> found = locate(path, links, refusal);
    if (!found)
        return std::nullopt;
    // Not blocking keeps a fifo that took the file's place since it was looked at from holding the game up, and a link
    // put there meanwhile is refused by the open itself.
    const int noFollow = links == Links::Refused ? O_NOFOLLOW : 0;
    const Descriptor file(uninterrupted(::open, found->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow));
    if (file.get() < 0) {
        refusal = refusalOfOpen(*found, links, errno);
        return std::nullopt;
    }
    const std::optional<struct stat> info = statusOf(file.get());
    if (!info) {
        refusal = {ReadFailure::Failed, errno};
        return std::nullopt;
    }
    if (!S_ISREG(info->st_mode)) {
        refusal = {ReadFailure::Damaged};
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info->st_size) > limit) {
        refusal = {ReadFailure::TooLarge};
        return std::nullopt;
    }
    // The bound keeps what a read asks for within what a data file may hold, and still the system may have no memory
    // for it: that is its own trouble, as a failing disk is, and the file may well be read once memory is free.
    try {
        return readAtMost(file.get(), limit, static_cast<std::uint64_t>(info->st_size), refusal);
    } catch (const std::bad_alloc&) {
        refusal = {ReadFailure::Failed, 0, "there is no memory for its " + std::to_string(info->st_size) + " bytes"};
        return std::nullopt;
    }
}

} // namespace

std::optional<Bytes> read(const std::string& path, std::uint64_t limit, ReadFailure* failure, std::string* why,
                          Links links) {
    Refusal refusal{ReadFailure::Missing};
    std::optional<Bytes> bytes = readWhole(path, limit, links, refusal);
    if (!bytes) {
        if (failure)
            *failure = refusal.failure;
        if (why && refusal.error != 0)
            *why = std::strerror(refusal.error);
        else if (why && !refusal.words.empty())
            *why = refusal.words;
    }
    return bytes;
}

} // namespace engine::files

#include "engine/system/Files.h"
#include "engine/system/Status.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

// Looking at a name without following a link: what has it, and which file it is, so that a caller can tell later
// whether anything has taken its place.
namespace engine::files {
namespace {

std::int64_t nanoseconds(const timespec& time) {
    constexpr std::int64_t PER_SECOND = 1'000'000'000;
    return std::int64_t{time.tv_sec} * PER_SECOND + time.tv_nsec;
}

Entry entryOf(mode_t mode) {
    if (S_ISREG(mode))
        return Entry::File;
    if (S_ISDIR(mode))
        return Entry::Folder;
    return S_ISLNK(mode) ? Entry::Link : Entry::Other;
}

} // namespace

std::optional<Look> lookAt(const std::string& path, std::string* why) {
    const std::optional<struct stat> entry = statusOf(path, Links::Refused);
    if (!entry) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Look{};
        if (why)
            *why = std::strerror(errno);
        return std::nullopt;
    }
    return Look{entryOf(entry->st_mode),
                {static_cast<std::uint64_t>(entry->st_dev), static_cast<std::uint64_t>(entry->st_ino),
                 static_cast<std::uint64_t>(entry->st_size), nanoseconds(entry->st_mtim), nanoseconds(entry->st_ctim)}};
}

std::optional<Entry> entryAt(const std::string& path, std::string* why) {
    const std::optional<Look> look = lookAt(path, why);
    return look ? std::optional(look->entry) : std::nullopt;
}

} // namespace engine::files

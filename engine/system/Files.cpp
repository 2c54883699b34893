#include "engine/system/Files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <utility>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Pictures are read on a worker thread.
std::mutex pathsMutex;
std::vector<std::string> searchPaths;
std::string writablePath;
WritablePathGuard writablePathGuard;

std::string asFolder(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> getSearchPaths() {
    const std::scoped_lock lock(pathsMutex);
    return searchPaths;
}

void setSearchPaths(std::vector<std::string> paths) {
    for (std::string& path : paths)
        path = asFolder(std::move(path));
    const std::scoped_lock lock(pathsMutex);
    searchPaths = std::move(paths);
}

std::string getWritablePath() {
    const std::scoped_lock lock(pathsMutex);
    return writablePath;
}

void setWritablePath(std::string path) {
    const std::scoped_lock lock(pathsMutex);
    writablePath = asFolder(std::move(path));
}

void setWritablePathGuard(WritablePathGuard guard) {
    writablePathGuard = std::move(guard);
}

std::optional<std::string> guardWritablePath() {
    return writablePathGuard ? writablePathGuard() : std::nullopt;
}

std::optional<std::string> resolve(const std::string& path) {
    if (path.starts_with('/'))
        return isFile(path) ? std::optional(path) : std::nullopt;
    for (const std::string& folder : getSearchPaths()) {
        if (isFile(folder + path))
            return folder + path;
    }
    return std::nullopt;
}

bool exists(const std::string& path) {
    return resolve(path).has_value();
}

bool isTaken(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::optional<Entry> entryAt(const std::string& path, std::string* why) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Entry::Nothing;
        if (why)
            *why = std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISREG(entry.st_mode))
        return Entry::File;
    if (S_ISDIR(entry.st_mode))
        return Entry::Folder;
    return S_ISLNK(entry.st_mode) ? Entry::Link : Entry::Other;
}

std::optional<std::uint64_t> size(const std::string& path) {
    std::error_code error;
    const std::uint64_t length = fs::file_size(resolve(path).value_or(""), error);
    return error ? std::nullopt : std::optional(length);
}

bool remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

} // namespace engine::files

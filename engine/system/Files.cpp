/*
 * Keeps the search paths and the writable folder, and answers questions about names on the disk.
 * Folders get their closing slash when they are set, so lookups can simply join strings. Both
 * settings are copied in and out under one mutex, and lookups then work on their copy without
 * holding it.
 */
#include "engine/system/Files.h"

#include "engine/system/Status.h"
#include "engine/system/Uninterrupted.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

namespace engine::files {
namespace {

// Pictures are read on a worker thread.
std::mutex pathsMutex;
std::vector<std::string> searchPaths;
std::string writablePath;
WritablePathGuard writablePathGuard;

std::string asFolder(std::string path) {
    // An empty path stays empty, as a lone slash would turn it into the root folder; "data"
    // becomes "data/".
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isFile(const std::string& path) {
    const std::optional<struct stat> status = statusOf(path);
    return status && S_ISREG(status->st_mode);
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
    // The first match wins: with "mods/" before "data/", a file in both is taken from "mods/". A
    // folder of that name is passed over.
    for (const std::string& folder : getSearchPaths()) {
        if (isFile(folder + path))
            return folder + path;
    }
    return std::nullopt;
}

bool exists(const std::string& path) {
    return resolve(path).has_value();
}

// A name that can't be looked at may hold anything.
bool isTaken(const std::string& path) {
    // errno is read only when the look has failed, and still holds that look's error. ENOTDIR
    // counts as free because a parent in the path is no folder.
    return statusOf(path, Links::Refused) || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::uint64_t> size(const std::string& path) {
    const std::optional<std::string> file = resolve(path);
    const std::optional<struct stat> status = file ? statusOf(*file) : std::nullopt;
    // Looks again after resolve, as the file may have gone or been replaced in between.
    return status && S_ISREG(status->st_mode) ? std::optional<std::uint64_t>(status->st_size) : std::nullopt;
}

bool remove(const std::string& path) {
    // unlink answers EISDIR for a folder; rmdir then removes it only if it is empty.
    return uninterrupted(::unlink, path.c_str()) == 0 || (errno == EISDIR && uninterrupted(::rmdir, path.c_str()) == 0);
}

} // namespace engine::files

#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Pictures are read on a worker thread.
std::mutex pathsMutex;
std::vector<std::string> searchPaths;
std::string writablePath;

std::string asFolder(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A file's name lives in its folder, which has to reach the disk too if the name is to survive a power cut.
void flushFolderOf(const std::string& path) {
    const int descriptor = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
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

std::optional<std::uint64_t> size(const std::string& path) {
    std::error_code error;
    const std::uint64_t length = fs::file_size(resolve(path).value_or(""), error);
    return error ? std::nullopt : std::optional(length);
}

std::optional<Bytes> read(const std::string& path) {
    std::ifstream file(resolve(path).value_or(""), std::ios::binary | std::ios::ate);
    const std::streamoff length = file.tellg();
    if (!file || length < 0)
        return std::nullopt;

    Bytes bytes(static_cast<std::size_t>(length));
    if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), length))
        return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::span<const std::uint8_t> bytes) {
    constexpr mode_t READ_WRITE_FOR_ALL = 0666;
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, READ_WRITE_FOR_ALL);
    if (descriptor < 0)
        return false;
    const bool flushed = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && flushed;
}

bool rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error)
        return false;
    flushFolderOf(to);
    return true;
}

bool remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

} // namespace engine::files

#include "framework/debug/ImFileHooks.h"

#include "engine/system/Files.h"
#include "framework/core/knGenerics.h"
#include "framework/core/knLog.h"

#include <algorithm>
#include <memory>

using namespace engine;

namespace ImFileHooks {
namespace {

/// The overlay's settings are a few lines a window and a page; a file far larger is damage, and the toolkit would ask
/// for all of it in one piece.
constexpr std::uint64_t MAX_FILE_SIZE = std::uint64_t{1} << 20;

// Moved out of the way, so that it is reported once and the next settings are written in its place.
bool SetAsideWhenTooLarge(const char* path) {
    if (files::size(path).value_or(0) <= MAX_FILE_SIZE)
        return false;
    if (const std::optional<std::string> refuge = knGenerics::SetAsideFile(path))
        knLog::Error("the overlay's settings are too large to be read, and are kept as %s", refuge->c_str());
    else
        knLog::Error("the overlay's settings are too large to be read: %s", path);
    return true;
}

} // namespace

Handle ImFileOpen(const char* path, const char* mode) {
    if (mode[0] == 'r' && (!files::exists(path) || SetAsideWhenTooLarge(path)))
        return nullptr;
    return std::make_unique<std::string>(path).release();
}

bool ImFileClose(Handle file) {
    const std::unique_ptr<std::string> closed(file);
    return true;
}

std::uint64_t ImFileGetSize(Handle file) {
    const std::optional<std::uint64_t> size = files::size(*file);
    return size && *size <= MAX_FILE_SIZE ? *size : UNKNOWN_SIZE;
}

std::uint64_t ImFileRead(void* buffer, std::uint64_t size, std::uint64_t count, Handle file) {
    const Bytes content = files::read(*file, MAX_FILE_SIZE).value_or(Bytes());
    if (content.size() < size)
        return 0;
    const std::uint64_t copied = std::min<std::uint64_t>(content.size(), size * count);
    std::copy_n(content.begin(), copied, static_cast<std::uint8_t*>(buffer));
    return copied;
}

std::uint64_t ImFileWrite(const void* data, std::uint64_t size, std::uint64_t count, Handle file) {
    const std::span bytes(static_cast<const std::uint8_t*>(data), size * count);
    return files::write(*file, bytes) ? bytes.size() : 0;
}

std::optional<std::string> ReadText(const std::string& path, std::string* why) {
    if (SetAsideWhenTooLarge(path.c_str()))
        return std::nullopt;
    files::ReadFailure failure = files::ReadFailure::Missing;
    std::string reason;
    const std::optional<Bytes> content = files::read(path, MAX_FILE_SIZE, &failure, &reason);
    if (content)
        return std::string(content->begin(), content->end());
    if (why && (failure == files::ReadFailure::Denied || failure == files::ReadFailure::Failed))
        *why = reason;
    return std::nullopt;
}

} // namespace ImFileHooks

#include "framework/debug/ImFileHooks.h"

#include "engine/system/Files.h"

#include <algorithm>
#include <memory>

using namespace engine;

namespace ImFileHooks {
namespace {

using OpenFile = std::unique_ptr<std::string, decltype(&ImFileClose)>;

} // namespace

Handle ImFileOpen(const char* path, const char* mode) {
    if (mode[0] == 'r' && !files::exists(path))
        return nullptr;
    return std::make_unique<std::string>(path).release();
}

bool ImFileClose(Handle file) {
    const std::unique_ptr<std::string> closed(file);
    return true;
}

std::uint64_t ImFileGetSize(Handle file) {
    return files::size(*file).value_or(UNKNOWN_SIZE);
}

std::uint64_t ImFileRead(void* buffer, std::uint64_t size, std::uint64_t count, Handle file) {
    const Bytes content = files::read(*file).value_or(Bytes());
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

std::optional<std::string> ReadText(const std::string& path) {
    const OpenFile file(ImFileOpen(path.c_str(), "rb"), ImFileClose);
    const std::uint64_t size = file ? ImFileGetSize(file.get()) : UNKNOWN_SIZE;
    if (size == UNKNOWN_SIZE)
        return std::nullopt;
    std::string text(size, '\0');
    text.resize(ImFileRead(text.data(), 1, size, file.get()));
    return text;
}

bool WriteText(const std::string& path, std::string_view text) {
    const OpenFile file(ImFileOpen(path.c_str(), "wt"), ImFileClose);
    return ImFileWrite(text.data(), 1, text.size(), file.get()) == text.size();
}

} // namespace ImFileHooks

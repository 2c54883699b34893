#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The overlay's file access, in the shape of the toolkit's own file functions but through the engine's. The engine
/// reads and writes files whole, so a handle is no more than a path.
namespace ImFileHooks {

using Handle = std::string*;

inline constexpr std::uint64_t UNKNOWN_SIZE = ~std::uint64_t{0};

/// Null when a file that is wanted for reading does not exist.
Handle ImFileOpen(const char* path, const char* mode);
bool ImFileClose(Handle file);
std::uint64_t ImFileGetSize(Handle file);

/// Always from the start of the file. Answers the number of bytes, or 0 when there is not one whole element.
std::uint64_t ImFileRead(void* buffer, std::uint64_t size, std::uint64_t count, Handle file);

/// Replaces all that the file held. Answers the number of bytes, or 0 when they could not be written.
std::uint64_t ImFileWrite(const void* data, std::uint64_t size, std::uint64_t count, Handle file);

/// A whole file, set aside as the above do when it is too large. Nothing for a file that is missing or is no plain
/// file, and also for one that the system could not read or may not be read, for which `why` receives the system's
/// reason.
std::optional<std::string> ReadText(const std::string& path, std::string* why = nullptr);

} // namespace ImFileHooks

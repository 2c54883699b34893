#pragma once

#include <functional>
#include <string_view>

/// The engine log: whole lines of text, written to stderr unless a sink takes them. Safe on any thread.
namespace engine::log {

using Sink = std::function<void(std::string_view line)>;

/// What an error line begins with.
inline constexpr std::string_view ERROR_PREFIX = "Error: ";

void write(std::string_view line);

/// Writes the message behind ERROR_PREFIX.
void error(std::string_view message);

/// Sends every line to `sink` in place of stderr (an empty sink restores stderr) and returns the sink it replaces.
Sink setSink(Sink sink);

} // namespace engine::log

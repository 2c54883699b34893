#pragma once

#include <string>

namespace bake {

/// Plays a recipe on the shared instruments, and saves it as mono Ogg Vorbis.
void BakeSound(const std::string& instrumentsPath, const std::string& recipePath, const std::string& outputPath);

} // namespace bake

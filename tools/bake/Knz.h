#pragma once

#include <string>

namespace bake {

/// Packs a file in the game's "KNZ" format: compressed with zlib, then scrambled.
void BakeKnz(const std::string& sourcePath, const std::string& outputPath);

} // namespace bake

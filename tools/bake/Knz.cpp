/*
 * Turns one source file into a compressed and scrambled one, entirely in memory.
 */
#include "tools/bake/Knz.h"

#include "framework/save/knScramble.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

#include <zlib.h>

#include <vector>

namespace bake {

void BakeKnz(const std::string& sourcePath, const std::string& outputPath) {
    const std::string source = ReadFile(sourcePath);
    if (source.empty())
        throw BakeError(sourcePath, "is empty, which the game takes for a damaged file");

    // The worst-case size goes in as the buffer's capacity, and compress2 overwrites it with the
    // length used. The buffer is cut to that length before scrambling, so no spare bytes are
    // scrambled or written.
    uLongf size = compressBound(source.size());
    std::vector<std::uint8_t> packed(size);
    const auto* bytes = reinterpret_cast<const Bytef*>(source.data());
    if (compress2(packed.data(), &size, bytes, source.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw BakeError(sourcePath, "cannot be compressed");
    packed.resize(size);
    knScramble(packed);
    WriteFile(outputPath, std::string(packed.begin(), packed.end()));
}

} // namespace bake

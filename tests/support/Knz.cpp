/*
 * Compresses the text into a buffer of zlib's worst-case size, cuts that to the length written and
 * scrambles the result.
 */
#include "tests/support/Knz.h"

#include "framework/save/knScramble.h"

#include <zlib.h>

#include <vector>

std::string PackKnz(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::vector<std::uint8_t> bytes(size);
    compress(bytes.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    bytes.resize(size);
    knScramble(bytes);
    return {bytes.begin(), bytes.end()};
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// Part of the format of every save and baked data file (docs/formats.md): changing it strands the players' progress.
inline constexpr std::uint8_t SCRAMBLE_CONSTANT = 0x5B;

/// Scrambles bytes by their position, in place. It is its own inverse, and only keeps a casual reader out.
/// The bake tool includes this header, so it depends on nothing.
constexpr void knScramble(std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<std::uint8_t>(i + SCRAMBLE_CONSTANT);
}

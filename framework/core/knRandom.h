#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The 32-bit Mersenne Twister, MT19937: a seed gives the same numbers on every device.
class knRandom {
public:
    /// Shared by everyone, and different in every run.
    static knRandom* const Global;

    explicit knRandom(std::uint32_t seed) { _InitSeed(seed); }
    explicit knRandom(std::string_view text);

    /// Over the whole 32-bit range.
    std::uint32_t ExtractNumber();

    /// Makes the next block of state words.
    void Twist();

    void _InitSeed(std::uint32_t seed);

private:
    static constexpr std::size_t STATE_SIZE = 624;

    std::array<std::uint32_t, STATE_SIZE> _state;
    std::size_t _index;
};

/*
 * Seeding fills the state and marks it as used up, so the first draw twists it into a fresh block,
 * and later draws do so whenever the block runs out. A text seed is hashed to a number and then
 * takes the same path.
 */
#include "framework/core/knRandom.h"

#include "framework/core/knGenerics.h"

#include <ctime>

namespace {

constexpr std::size_t MIDDLE_OFFSET = 397;
constexpr std::uint32_t SEED_MULTIPLIER = 1812433253;
constexpr std::uint32_t TWIST_MATRIX = 0x9908B0DF;
constexpr std::uint32_t UPPER_BIT = 0x80000000;

knRandom globalGenerator(static_cast<std::uint32_t>(std::time(nullptr)));

// Works on a copy: the state keeps the untempered word, which the next Twist needs.
std::uint32_t Temper(std::uint32_t word) {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680;
    word ^= (word << 15) & 0xEFC60000;
    return word ^ (word >> 18);
}

} // namespace

knRandom* const knRandom::Global = &globalGenerator;

knRandom::knRandom(std::string_view text) : knRandom(knGenerics::Hash(text)) {}

std::uint32_t knRandom::ExtractNumber() {
    if (_index >= STATE_SIZE)
        Twist();
    return Temper(_state[_index++]);
}

void knRandom::Twist() {
    for (std::size_t i = 0; i < STATE_SIZE; ++i) {
        // The state is renewed in place, so from i = 227 on the middle word is one already
        // renewed: (227 + 397) % 624 = 0.
        const std::uint32_t joined = (_state[i] & UPPER_BIT) | (_state[(i + 1) % STATE_SIZE] & ~UPPER_BIT);
        _state[i] = _state[(i + MIDDLE_OFFSET) % STATE_SIZE] ^ (joined >> 1) ^ (joined % 2 ? TWIST_MATRIX : 0);
    }
    _index = 0;
}

void knRandom::_InitSeed(std::uint32_t seed) {
    _state[0] = seed;
    for (std::uint32_t i = 1; i < STATE_SIZE; ++i)
        _state[i] = SEED_MULTIPLIER * (_state[i - 1] ^ (_state[i - 1] >> 30)) + i;
    // Past the end, so that the seed words themselves are never given out.
    _index = STATE_SIZE;
}

/*
 * Hashes a text with one of four routines, chosen by its length. Each reads words from both the
 * front and the back, so that the two groups overlap when the length isn't a round number, and no
 * padding is needed. The arithmetic is unsigned and wraps at 64 bits. Read builds its numbers byte
 * by byte, so the result doesn't depend on the machine's byte order. Nothing is kept between
 * calls.
 */
#include "framework/core/knHash.h"

#include <bit>
#include <utility>

namespace {

using Word = std::uint64_t;
using std::rotr;

// Changing a constant, a rotation or the order of the reads changes the hashes, and values stored
// earlier no longer match.
constexpr Word K0 = 0xc3a5c85c97cb3127;
constexpr Word K1 = 0xb492b66fbe98f273;
constexpr Word K2 = 0x9ae16a3b2f90404f;
constexpr Word K3 = 0xc949d7c7509e6557;
constexpr Word PAIR_MULTIPLIER = 0x9ddfea08eb382d69;

constexpr std::size_t BLOCK_SIZE = 64;

struct Lane {
    Word low;
    Word high;
};

/// A little-endian number of `size` bytes.
Word Read(std::string_view text, std::size_t offset, std::size_t size = sizeof(Word)) {
    Word word = 0;
    // Byte i lands at bit 8 * i: the bytes 0x34, 0x12 give 0x1234. The cast to an unsigned byte
    // keeps characters from 0x80 up from spreading their sign. The caller keeps offset + size
    // within the text.
    for (std::size_t i = 0; i < size; ++i)
        word |= Word{static_cast<std::uint8_t>(text[offset + i])} << (8 * i);
    return word;
}

// A product carries only upwards, so this brings its top 17 bits down into the low ones.
Word Fold(Word word) {
    return word ^ (word >> 47);
}

Word Combine(Word first, Word second) {
    const Word mixed = Fold((first ^ second) * PAIR_MULTIPLIER);
    return Fold((second ^ mixed) * PAIR_MULTIPLIER) * PAIR_MULTIPLIER;
}

/// Stirs the 32 bytes at `offset` into two seeds.
Lane Stir(std::string_view text, std::size_t offset, Word firstSeed, Word secondSeed) {
    const Word head = firstSeed + Read(text, offset);
    const Word body = head + Read(text, offset + 8) + Read(text, offset + 16);
    const Word tail = Read(text, offset + 24);
    return {body + tail, rotr(secondSeed + head + tail, 21) + rotr(body, 44) + head};
}

Word HashUpTo16(std::string_view text) {
    const std::size_t size = text.size();
    // At 10 bytes the two words are bytes 0-7 and 2-9. The rotation, by 9 to 16, stays below the
    // width of a word.
    if (size > 8) {
        const Word last = Read(text, size - 8);
        return Combine(Read(text, 0), rotr(last + size, static_cast<int>(size))) ^ last;
    }
    if (size >= 4)
        return Combine(size + (Read(text, 0, 4) << 3), Read(text, size - 4, 4));
    // An empty text must leave here, because size - 1 below would wrap.
    if (size == 0)
        return K2;
    // One to three bytes: a single one is read three times, while three are read once each.
    const Word front = Read(text, 0, 1) + (Read(text, size / 2, 1) << 8);
    const Word back = size + (Read(text, size - 1, 1) << 2);
    return Fold((front * K2) ^ (back * K3)) * K2;
}

Word HashUpTo32(std::string_view text) {
    const std::size_t size = text.size();
    // For 20 bytes, the reads cover bytes 0-15 and 4-19.
    const Word first = Read(text, 0) * K1;
    const Word second = Read(text, 8);
    const Word last = Read(text, size - 8) * K2;
    const Word beforeLast = Read(text, size - 16) * K0;
    return Combine(rotr(first - second, 43) + rotr(last, 30) + beforeLast, first + rotr(second ^ K3, 20) - last + size);
}

/// Digests one half of a text of 33 to 64 bytes, given a start value, the two words at `offset` and an end value.
Lane DigestHalf(std::string_view text, std::size_t offset, Word start, Word end) {
    const Word middle = start + Read(text, offset);
    const Word sum = middle + Read(text, offset + 8);
    return {sum + end, rotr(start + end, 52) + rotr(sum, 31) + rotr(start, 37) + rotr(middle, 7)};
}

Word HashUpTo64(std::string_view text) {
    const std::size_t size = text.size();
    // The front half is bytes 0-31 and the back half the last 32; at 40 bytes that is 8-39. Each
    // start value also takes a word from the other end or the middle.
    const Lane front = DigestHalf(text, 8, Read(text, 0) + (size + Read(text, size - 16)) * K0, Read(text, 24));
    const Lane back = DigestHalf(text, size - 24, Read(text, 16) + Read(text, size - 32), Read(text, size - 8));
    const Word mixed = Fold((front.low + back.high) * K2 + (back.low + front.high) * K0);
    return Fold(mixed * K0 + front.high) * K2;
}

/// The last block seeds the state; then come the whole blocks that start before the last byte.
Word HashLong(std::string_view text) {
    const std::size_t size = text.size();
    Word x = Read(text, size - 40);
    Word y = Read(text, size - 16) + Read(text, size - 56);
    Word z = Combine(Read(text, size - 48) + size, Read(text, size - 24));
    Lane v = Stir(text, size - 64, size, z);
    Lane w = Stir(text, size - 32, y + K1, x);
    x = x * K1 + Read(text, 0);

    // At 128 bytes only block 0 runs, as the last block is already in the seeds; at 129 the blocks
    // at 0 and 64 run.
    for (std::size_t block = 0; block + BLOCK_SIZE < size; block += BLOCK_SIZE) {
        // These lines depend on their order: z and v still use the old w, while w takes the new z
        // and y.
        x = (rotr(x + y + v.low + Read(text, block + 8), 37) * K1) ^ w.high;
        y = rotr(y + v.high + Read(text, block + 48), 42) * K1 + v.low + Read(text, block + 40);
        z = rotr(z + w.low, 33) * K1;
        v = Stir(text, block, v.high * K1, x + w.low);
        w = Stir(text, block + 32, z + w.high, y + Read(text, block + 16));
        std::swap(x, z);
    }
    return Combine(Combine(v.low, w.low) + Fold(y) * K1 + z, Combine(v.high, w.high) + x);
}

} // namespace

std::uint64_t my_hash::hash_string(std::string_view text) {
    // The limits also keep the reads in range: size - 16, size - 32 and size - 64 would wrap in a
    // routine given a shorter text.
    if (text.size() <= 16)
        return HashUpTo16(text);
    if (text.size() <= 32)
        return HashUpTo32(text);
    return text.size() <= BLOCK_SIZE ? HashUpTo64(text) : HashLong(text);
}

/*
 * Compares the hash with known values and knRandom with std::mt19937, so that a given seed or text
 * keeps yielding the same sequence.
 */
#include "framework/core/knRandom.h"

#include "framework/core/knHash.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(knHash, MatchesThePublishedValuesAtEveryBoundaryOfLength) {
    // Lengths come in pairs around 16, 32, 64 and 128, where an error at a block boundary would
    // show.
    const std::pair<std::size_t, std::uint64_t> cases[] = {
        {0, 0x9ae16a3b2f90404f},   {1, 0x2420662cd003acfa},   {3, 0x3a912f483a4ece31},   {4, 0xf75a3b8a1499428d},
        {8, 0x4382a8d0fe8edb17},   {9, 0x66c7fa4eb3fab8d1},   {16, 0xb7c60922803552c1},  {17, 0x034bb4fe133a33e6},
        {32, 0x3d15a3afcb91adca},  {33, 0x555864a17c9d14d1},  {64, 0x96da9029aac365a3},  {65, 0x66c41c1953072b7a},
        {128, 0xa5bca2205cada145}, {129, 0x5737b479727874a4}, {300, 0x5c3521bf605024b3},
    };
    for (const auto& [length, hash] : cases) {
        std::string text;
        while (text.size() < length)
            text += static_cast<char>('a' + text.size() % 26);
        EXPECT_EQ(my_hash::hash_string(text), hash) << length;
    }
}

TEST(knRandom, FollowsTheStandardGeneratorFromANumberOrAText) {
    // The low half of the hash of "abc".
    constexpr std::uint32_t SEED = 0x3a4ece31;
    std::mt19937 reference(SEED);
    knRandom fromText("abc");
    knRandom reseeded(1);
    // Draws a number first, so that reseeding has to reset the position as well as the state.
    reseeded.ExtractNumber();
    reseeded._InitSeed(SEED);
    // The generator's state holds 624 numbers, so 2000 draws renew it several times.
    for (int i = 0; i < 2000; ++i) {
        const auto expected = reference();
        ASSERT_EQ(fromText.ExtractNumber(), expected) << i;
        ASSERT_EQ(reseeded.ExtractNumber(), expected) << i;
    }
}

} // namespace

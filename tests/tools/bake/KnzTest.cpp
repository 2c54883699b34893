/*
 * Unpacks each shipped .knz file with the game's decoder and compares it with its source in
 * assets.
 */
#include "framework/core/knGenerics.h"
#include "tests/support/Paths.h"
#include "tools/bake/Files.h"

#include <gtest/gtest.h>

TEST(Knz, TheGameReadsBackEveryPackedFile) {
    for (std::string name : {"levels/classic.packs", "levels/daily.packs", "levels/legacy.mapping", "ach_gp.json"}) {
        const std::string packed = bake::ReadFile(Paths::Data() + name + ".knz");
        engine::Bytes bytes(packed.begin(), packed.end());
        // The decoder replaces the packed bytes in place.
        ASSERT_TRUE(knGenerics::DecodeKN(bytes, knFileFormat::KNZ)) << name;
        // A plain comparison keeps a failure from printing both files.
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == bake::ReadFile(Paths::Source() + "assets/" + name))
            << name;
    }
}

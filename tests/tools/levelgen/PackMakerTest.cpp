/*
 * Generates level packs and checks that they can be reproduced and have the promised difficulty.
 * MakePacks turns plans and a seed into the text of the packs, which Pack, Level and Solver then
 * read back and score. The last test covers Draft::Fingerprint, which must tell levels apart
 * without regard to how they are turned.
 */
#include "tools/levelgen/PackMaker.h"

#include "framework/core/knGenerics.h"
#include "game/model/Level.h"
#include "game/model/Pack.h"
#include "game/model/Solver.h"
#include "tests/support/Paths.h"
#include "tools/levelgen/TutorialLevels.h"

#include <gtest/gtest.h>

using namespace levelgen;

TEST(PackMaker, TheSeedAloneDecidesTheLevels) {
    const std::vector<PackPlan> plans = {{.id = "X", .sub_packs = {{6, Grade::Hard}}},
                                         {.id = "d-000000-00", .daily = true, .sub_packs = {{5}}}};
    // The third argument differs between the two calls, 1 and 3, and must leave no trace in the
    // text.
    const PackFiles alone = MakePacks(plans, 7, 1).value();
    const PackFiles together = MakePacks(plans, 7, 3).value();
    EXPECT_EQ(alone.classic, together.classic);
    EXPECT_EQ(alone.daily, together.daily);
    EXPECT_NE(alone.daily, MakePacks(plans, 8, 3).value().daily);

    const Pack pack(alone.classic);
    EXPECT_TRUE(pack.IsHard(0) && Pack(alone.daily).IsDaily());
    ASSERT_EQ(pack.GetNbLevels(), Pack::SUB_PACK_SIZE);
    for (int index = 0; index < pack.GetNbLevels(); ++index) {
        const Level level(pack.GetLevelDef(index));
        const int score = Solver(&level).SolveAll();
        EXPECT_GE(score, plans.front().GetRecipe(index).min_score);
        EXPECT_LE(score, plans.front().GetRecipe(index).max_score);
    }
}

TEST(PackMaker, TheShippedSeedStillGivesTheFirstShippedPack) {
    std::string shipped;
    ASSERT_TRUE(knGenerics::LoadFile(Paths::Source() + "assets/levels/classic.packs", shipped, knFileFormat::Plain));
    const PackFiles remade = MakePacks({PlanAllPacks().front()}, SHIPPED_SEED, 2).value();
    // The first pack is the first line, line feed included: for "ab\ncd\n" the feed is at 2 and
    // three characters are kept. Any change to the generator that alters this pack fails here.
    EXPECT_EQ(remade.classic, shipped.substr(0, shipped.find('\n') + 1));
}

TEST(Draft, AFingerprintSeesThroughTurnsAndMirrorsButNotMercury) {
    const Draft original = GetTutorialLevels().back();
    Draft copy{original.size};
    for (const Glazik& glazik : original.glaziks)
        copy.glaziks.push_back(Motion{true, 1}.Apply(glazik, original.size));
    // Were the level symmetric under this motion, equal fingerprints would prove nothing.
    EXPECT_NE(copy.ToLevelDef().text, original.ToLevelDef().text);
    EXPECT_EQ(copy.Fingerprint(), original.Fingerprint());

    --copy.glaziks.front().filled;
    EXPECT_NE(copy.Fingerprint(), original.Fingerprint());
}

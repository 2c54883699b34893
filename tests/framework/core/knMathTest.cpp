/*
 * Checks interval mapping, byte blending and scaling in knMath with small numbers worked out by
 * hand.
 */
#include "framework/core/knMath.h"

#include <gtest/gtest.h>

namespace {

TEST(knMath, ChangeIntervalClampsAgainstTheFirstBoundFirst) {
    // A quarter of the way from 200 down to 100 is 175.
    EXPECT_EQ(knMath::ChangeInterval(2.5f, 0, 10, 200, 100), 175);
    EXPECT_EQ(knMath::ChangeInterval(-1, 0, 10, 100, 200), 100);
    EXPECT_EQ(knMath::ChangeInterval(11, 0, 10, 100, 200), 200);
    // With the flag set, 11 is carried past the end: 100 + 1.1 * 100.
    EXPECT_EQ(knMath::ChangeInterval(11, 0, 10, 100, 200, true), 210);
    // In a reversed interval 1.5 lies below the first bound, 2, and that check comes first, so the
    // result is the start.
    EXPECT_EQ(knMath::ChangeInterval(1.5f, 2, 1, 100, 200), 100);
    EXPECT_EQ(knMath::ChangeInterval(2, 2, 1, 100, 200), 200);
}

TEST(knMath, ByteBlendsTruncateAndWrap) {
    EXPECT_EQ(knMath::Interp(0.5f, engine::BLACK, {255, 10, 1}), (engine::Color3B{127, 5, 0}));
    // 2 * 200 is 400, which wraps to 400 - 256.
    EXPECT_EQ(knMath::InterpC(2, 0, 200), 144);
    EXPECT_EQ(knMath::InterpC(-1, 0, 1), 255);
}

TEST(knMath, TheTighterSideLimitsTheScale) {
    EXPECT_EQ(knMath::MaxScaleKeepingAspectRatio({100, 50}, {300, 300}), 3);
    EXPECT_EQ(knMath::MaxScaleKeepingAspectRatio({50, 100}, {300, 200}), 2);
}

} // namespace

/*
 * Each overload returns an AssertionResult, so a failed expectation prints the values and not just
 * "false". Sizes and rectangles are broken down into points, which leaves the distance between two
 * points as the one measure.
 */
#pragma once

#include "engine/system/Geometry.h"

#include <gtest/gtest.h>

// Comparisons of geometry that allow for rounding: `EXPECT_TRUE(Near(node->getPosition(), {250, 360}))`.

inline constexpr float NEAR_TOLERANCE = 0.01f;

inline testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = NEAR_TOLERANCE) {
    // The tolerance bounds the distance, not each coordinate: 0.008 off in both x and y is about
    // 0.0113 and fails at 0.01.
    if ((actual - expected).length() <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

inline testing::AssertionResult Near(engine::Size actual, engine::Size expected, float tolerance = NEAR_TOLERANCE) {
    return Near(actual.at(engine::TOP_RIGHT), expected.at(engine::TOP_RIGHT), tolerance);
}

inline testing::AssertionResult Near(const engine::Rect& actual, const engine::Rect& expected,
                                     float tolerance = NEAR_TOLERANCE) {
    if (auto result = Near(actual.origin, expected.origin, tolerance); !result)
        return result << " as the origin";
    return Near(actual.size, expected.size, tolerance) << " as the size";
}

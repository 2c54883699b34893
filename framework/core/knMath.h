#pragma once

#include "engine/system/Color.h"
#include "engine/system/Geometry.h"

/// The small numeric functions that layouts and animations share. The blends give `a` at t = 0 and `b` at t = 1.
class knMath {
public:
    static constexpr double PI = 3.14159265359;

    /// Maps [fromMin, fromMax] linearly onto [toMin, toMax]; without `extrapolate`, a value outside gives that end.
    static constexpr float ChangeInterval(float value, float fromMin, float fromMax, float toMin, float toMax,
                                          bool extrapolate = false) {
        if (!extrapolate && value < fromMin)
            return toMin;
        if (!extrapolate && value > fromMax)
            return toMax;
        return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
    }

    /// The borders count as inside.
    static constexpr bool IsInside(engine::Vec2 point, engine::Vec2 min, engine::Vec2 max) {
        return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
    }

    /// How far `size` can be scaled, both ways alike, before it sticks out of `box`.
    static constexpr float MaxScaleKeepingAspectRatio(engine::Size size, engine::Size box) {
        const float toFitHeight = box.height / size.height;
        return size.width * toFitHeight > box.width ? box.width / size.width : toFitHeight;
    }

    static constexpr float InterpF(float t, float a, float b) { return a * (1 - t) + b * t; }

    /// Truncates, and wraps round when t takes the blend beyond a byte.
    static constexpr std::uint8_t InterpC(float t, std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<int>(InterpF(t, a, b)));
    }

    static constexpr engine::Color3B Interp(float t, engine::Color3B a, engine::Color3B b) {
        return {InterpC(t, a.r, b.r), InterpC(t, a.g, b.g), InterpC(t, a.b, b.b)};
    }

    static constexpr engine::Vec2 Interp(float t, engine::Vec2 a, engine::Vec2 b) {
        return {InterpF(t, a.x, b.x), InterpF(t, a.y, b.y)};
    }
};

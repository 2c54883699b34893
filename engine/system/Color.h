/*
 * Colour values in bytes and in floats, with the conversions between them. Byte channels multiply
 * in integers as fractions of 255, which tinting and premultiplying share, while floats are
 * clamped only on their way back to bytes.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

inline constexpr std::uint8_t OPAQUE = 255;

/// The product of two channels, each read as a fraction of 255.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest instead of down: 10 and 20 give 200 + 127 = 327, and 327 /
    // 255 is 1, not 0. The product is an int, so 255 * 255 fits.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Color3B operator*(Color3B tint) const {
        return {modulate(r, tint.r), modulate(g, tint.g), modulate(b, tint.b)};
    }
    bool operator==(const Color3B&) const = default;
};

inline constexpr Color3B WHITE{255, 255, 255};
inline constexpr Color3B BLACK{0, 0, 0};

struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr Color4B premultiplied() const { return {modulate(r, a), modulate(g, a), modulate(b, a), a}; }
    bool operator==(const Color4B&) const = default;
};

constexpr Color4B withAlpha(Color3B color, std::uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// A colour with channels from 0 to 1.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color4F from(Color4B color) {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
    }

    constexpr Color4B toBytes() const {
        const auto byte = [](float value) {
            // Clamping comes first, as converting a float outside the byte's range is undefined.
            // The 0.5 makes the cast round: 0.5 becomes 127.5, then 128.
            return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    bool operator==(const Color4F&) const = default;
};

} // namespace engine

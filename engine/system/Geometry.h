#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point or a displacement.
struct Vec2 {
    float x = 0;
    float y = 0;

    float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

/// Anchors and pivots, as fractions of a box.
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM_CENTER{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 CENTER_LEFT{0, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 CENTER_RIGHT{1, 0.5f};
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP_CENTER{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};

struct Size {
    float width = 0;
    float height = 0;

    /// The point that lies the given fractions of the width and the height from the bottom-left corner.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;
};

/// An axis-aligned box; the origin is its corner with the smallest coordinates.
struct Rect {
    Vec2 origin;
    Size size;

    static const Rect ZERO;

    static constexpr Rect fromCorners(Vec2 min, Vec2 max) { return {min, {max.x - min.x, max.y - min.y}}; }

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 max() const { return {maxX(), maxY()}; }
    constexpr Vec2 center() const { return origin + size.at(CENTER); }

    /// The borders count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }

    /// The smallest box that holds both.
    constexpr Rect unitedWith(const Rect& other) const {
        return fromCorners({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                           {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect Rect::ZERO{};

/// Maps a point p to origin + p.x * x_axis + p.y * y_axis.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToVector(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToVector(point); }

    /// The axis-aligned box around the mapped box.
    Rect apply(const Rect& box) const;

    /// Applies `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.x_axis), applyToVector(inner.y_axis), apply(inner.origin)};
    }

    /// The inverse of a transform that flattens the plane maps every point to NaN, which no box contains.
    Transform inverse() const;

    bool operator==(const Transform&) const = default;
};

} // namespace engine

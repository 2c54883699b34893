#pragma once

namespace bake {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// A rectangle of pixels, from the top-left corner.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

/// The nearest multiples of `step` below and above a `value` that is not negative.
constexpr int RoundDown(int value, int step) {
    return value / step * step;
}
constexpr int RoundUp(int value, int step) {
    return RoundDown(value + step - 1, step);
}

} // namespace bake

#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float applyEasing(Easing easing, float progress) {
    if (progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0f, 1.0f);

    // An "out" curve is its "in" curve turned about the middle: out(t) = 1 - in(1 - t).
    constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
    const float t = progress;
    const float rest = 1 - t;
    switch (easing) {
    case Easing::QuadraticIn:
        return t * t;
    case Easing::QuadraticOut:
        return 1 - rest * rest;
    case Easing::CubicInOut:
        return t < rest ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Easing::QuarticIn:
        return t * t * t * t;
    case Easing::QuarticOut:
        return 1 - rest * rest * rest * rest;
    case Easing::SineIn:
        return 1 - std::cos(t * QUARTER_TURN);
    case Easing::SineOut:
        return std::sin(t * QUARTER_TURN);
    case Easing::SineInOut:
        return (1 - std::cos(2 * t * QUARTER_TURN)) / 2;
    case Easing::ExponentialOut:
        return 1 - std::exp2(-10 * t);
    case Easing::BackOut: {
        // in(t) = (s + 1)t³ - st² dips to -4s³ / (27(s + 1)²), which is a tenth for this s.
        constexpr float S = 1.70158f;
        return 1 - rest * rest * ((S + 1) * rest - S);
    }
    }
    return progress;
}

} // namespace engine

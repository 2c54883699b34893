#pragma once

namespace engine {
class TimedAction;
}

enum class knTweenType {
    QuarticIn = 0,
    QuadraticIn = 1,
    SineIn = 2,
    SineOut = 3,
    BackOut = 4, ///< Overshoots.
    QuarticOut = 5,
    ExponentialOut = 6,
    QuadraticOut = 7,
    SineInOut = 8,
    CubicInOut = 9,
};

/// Eases actions.
namespace knTween {

/// The action wrapped in the ease. An unknown type is reported and gives null.
engine::TimedAction* Tween(engine::TimedAction* action, knTweenType type);

/// The nearest ease that does not overshoot, for fades.
constexpr knTweenType NoBack(knTweenType type) {
    return type == knTweenType::BackOut ? knTweenType::QuarticOut : type;
}

} // namespace knTween

#pragma once

namespace engine {

enum class Easing {
    QuadraticIn,
    QuadraticOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialOut,
    BackOut, ///< Overshoots by a tenth before it settles.
};

/// The eased progress for a progress from 0 to 1; exactly 0 and 1 at the ends.
float applyEasing(Easing easing, float progress);

} // namespace engine

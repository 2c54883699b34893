/*
 * Looks up the easing for a tween type in a table and wraps the action in it. The table must keep
 * the order and length of knTweenType: QuarticOut is 5 and takes the sixth entry.
 */
#include "framework/ui/knTween.h"

#include "engine/actions/Actions.h"
#include "framework/core/knLog.h"

#include <array>

using namespace engine;

namespace {

/// By the number of the knTweenType.
constexpr std::array EASINGS{
    Easing::QuarticIn,  Easing::QuadraticIn,    Easing::SineIn,       Easing::SineOut,   Easing::BackOut,
    Easing::QuarticOut, Easing::ExponentialOut, Easing::QuadraticOut, Easing::SineInOut, Easing::CubicInOut,
};

} // namespace

TimedAction* knTween::Tween(TimedAction* action, knTweenType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative number becomes a huge index in the cast and is caught here too.
    if (index >= EASINGS.size()) {
        knLog::Error("unsupported tween type");
        return nullptr;
    }
    return actions::ease(action, EASINGS[index]);
}

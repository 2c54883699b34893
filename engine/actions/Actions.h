#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/system/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Animation;
}

/// The ready-made actions. Durations are in seconds. A "to" action sets out from wherever the node is when its
/// turn comes, not from where it was when the action was made.
namespace engine::actions {

TimedAction* moveTo(float duration, Vec2 position);

/// Several of these on one node add up.
TimedAction* moveBy(float duration, Vec2 distance);

TimedAction* scaleTo(float duration, float scale);
TimedAction* scaleTo(float duration, float scaleX, float scaleY);
TimedAction* fadeTo(float duration, std::uint8_t opacity);

/// For a ProgressTimer.
TimedAction* progressTo(float duration, float percentage);

/// For a Sprite.
TimedAction* animate(Animation& animation);

TimedAction* delay(float duration);
TimedAction* show();
TimedAction* hide();

/// The callback is free to stop the action, or to remove the node or the whole screen.
TimedAction* call(std::function<void()> callback);

/// Takes the node out of the tree and cleans it up.
TimedAction* removeSelf();

/// One after the other. However long a frame is, every step runs and reaches its final value. Nulls are left out.
TimedAction* sequence(const std::vector<TimedAction*>& steps);

/// All at once, for as long as the longest. Nulls are left out.
TimedAction* spawn(const std::vector<TimedAction*>& parts);

TimedAction* ease(TimedAction* action, Easing easing);
TimedAction* repeat(TimedAction* action, int times);
Action* repeatForever(TimedAction* action);

/// Gives the action a tag and returns it.
template <class T>
T* tagged(T* action, int tag) {
    action->setTag(tag);
    return action;
}

} // namespace engine::actions

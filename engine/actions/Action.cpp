/*
 * Turns elapsed time into progress: start winds the clock back, and step ends on exactly 1.
 */
#include "engine/actions/Action.h"

namespace engine {

void TimedAction::start(Node& target) {
    Action::start(target);
    _elapsed = 0;
    _done = false;
}

void TimedAction::step(float dt) {
    _elapsed += dt;
    _done = _elapsed >= _duration;
    // With a duration of 0 the first step is already done, which skips the division.
    update(_done ? 1 : _elapsed / _duration);
}

} // namespace engine

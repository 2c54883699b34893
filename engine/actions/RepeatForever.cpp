/*
 * Turns elapsed time into progress of the inner action, finishing each round with an update to 1
 * and a restart before the remainder goes into the next.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

void RepeatForever::start(Node& target) {
    Action::start(target);
    _elapsed = 0;
    if (_inner)
        _inner->start(target);
}

void RepeatForever::stop() {
    Action::stop();
    if (_inner)
        _inner->stop();
}

void RepeatForever::step(float dt) {
    if (!_inner)
        return;

    const float duration = _inner->getDuration();
    _elapsed += dt;
    // With a duration of 0.5 and 1.2 elapsed, two rounds end here and the last update gets 0.4.
    while (_elapsed >= duration) {
        _elapsed -= duration;
        _inner->update(1);
        if (!getTarget())
            return;
        _inner->stop();
        _inner->start(*getTarget());
        // An action that takes no time runs once a frame.
        if (duration == 0)
            return;
    }
    _inner->update(_elapsed / duration);
}

} // namespace engine

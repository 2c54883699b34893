/*
 * Drives the inner action with its own progress and calls the functions whose fractions were
 * passed since the last update, in the order they were added.
 */
#include "framework/ui/knActionWithCallbacks.h"

using namespace engine;

void knActionWithCallbacks::AddCallback(float fraction, std::function<void()> function) {
    _callbacks.push_back({fraction, std::move(function)});
}

void knActionWithCallbacks::start(Node& target) {
    // Without an inner action it never takes a target, which keeps update from reaching the null
    // _inner.
    if (!_inner)
        return;
    TimedAction::start(target);
    _inner->start(target);
    _previous_progress = 0;
}

void knActionWithCallbacks::stop() {
    TimedAction::stop();
    if (_inner)
        _inner->stop();
}

void knActionWithCallbacks::update(float progress) {
    // A callback may add another, or stop this action, which takes its target away.
    for (std::size_t index = 0; index < _callbacks.size() && getTarget(); ++index) {
        const float fraction = _callbacks[index].fraction;
        // A step from 0.4 to 0.5 leaves a callback at 0.5 waiting; the next, from 0.5 to 0.6,
        // calls it once.
        if (_previous_progress > fraction || fraction >= progress)
            continue;
        // Called through a copy, since adding a callback from inside it may move the vector's
        // elements.
        if (const std::function<void()> function = _callbacks[index].function)
            function();
    }
    if (getTarget())
        _inner->update(progress);
    _previous_progress = progress;
}

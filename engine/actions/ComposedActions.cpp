/*
 * Builds actions out of other timed actions: in a row, side by side or under an ease. Each wrapper
 * is a TimedAction whose own clock drives it, and it calls update on its parts, never step, so the
 * parts' clocks stand still and wrappers can be nested. Wrappers also pass start and stop on,
 * since a part needs a target to work on. A part may stop the whole from inside its update, so the
 * target is checked again before going on to the next.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/RepeatForever.h"

#include <algorithm>

namespace engine::actions {
namespace {

using Parts = std::vector<Ref<TimedAction>>;

Parts withoutNulls(const std::vector<TimedAction*>& actions) {
    Parts parts(actions.begin(), actions.end());
    // Dropped before the constructors run, which read the duration of every part.
    std::erase(parts, nullptr);
    return parts;
}

class Sequence : public TimedAction {
public:
    explicit Sequence(Parts steps) : TimedAction(totalDuration(steps)), _steps(std::move(steps)) {}

    void start(Node& target) override {
        TimedAction::start(target);
        _current = 0;
        _current_began_at = 0;
        _current_started = false;
    }

    void stop() override {
        TimedAction::stop();
        // Clearing the flag also tells an update that is still under way that its step has been
        // stopped.
        if (std::exchange(_current_started, false))
            _steps[_current]->stop();
    }

    void update(float progress) override {
        // Any step may stop the whole sequence, which then has no target.
        while (getTarget() && _current < _steps.size()) {
            TimedAction& step = *_steps[_current];
            if (!std::exchange(_current_started, true))
                step.start(*getTarget());

            // With steps of 1 s and 2 s, a progress of 0.5 is 1.5 s: the first step is brought to
            // 1 and stopped, then the second starts and gets 0.5 / 2 = 0.25.
            const float elapsed = progress * getDuration() - _current_began_at;
            // A progress of 1 finishes every step, even if rounding in the summed durations leaves
            // the elapsed time a little short.
            if (progress < 1 && elapsed < step.getDuration()) {
                step.update(elapsed > 0 ? elapsed / step.getDuration() : 0);
                return;
            }
            step.update(1);
            // A cleared flag means that the step stopped the sequence during its last update. It
            // has had its stop by then, and the sequence must not move on.
            if (!std::exchange(_current_started, false))
                return;
            // Stopped before the next one starts, because under repeat the next step is the same
            // object.
            step.stop();
            _current_began_at += step.getDuration();
            ++_current;
        }
    }

private:
    static float totalDuration(const Parts& steps) {
        float total = 0;
        for (const TimedAction* step : steps)
            total += step->getDuration();
        return total;
    }

    Parts _steps;
    std::size_t _current = 0;
    float _current_began_at = 0;
    bool _current_started = false;
};

class Spawn : public TimedAction {
public:
    explicit Spawn(const Parts& parts) : TimedAction(longestDuration(parts)) {
        for (const auto& part : parts)
            _parts.push_back({part});
    }

    void start(Node& target) override {
        TimedAction::start(target);
        for (Part& part : _parts) {
            part.finished = false;
            part.action->start(target);
        }
    }

    void stop() override {
        TimedAction::stop();
        for (const Part& part : _parts)
            part.action->stop();
    }

    void update(float progress) override {
        for (Part& part : _parts) {
            if (!getTarget() || part.finished)
                continue;
            // A part that lasts as long as the whole takes the progress as it is, with any overshoot of an ease.
            const float duration = part.action->getDuration();
            const float elapsed = progress * getDuration();
            if (duration == getDuration()) {
                part.action->update(progress);
            } else {
                // In a whole of 2 s, a part of 1 s gets 0.5 at a progress of 0.25 and its final 1
                // at 0.5. After that it is left alone, so its last value is not written again over
                // other changes.
                part.finished = elapsed >= duration;
                part.action->update(part.finished ? 1 : elapsed / duration);
            }
        }
    }

private:
    struct Part {
        Ref<TimedAction> action;
        bool finished = false;
    };

    static float longestDuration(const Parts& parts) {
        float longest = 0;
        for (const TimedAction* part : parts)
            longest = std::max(longest, part->getDuration());
        return longest;
    }

    std::vector<Part> _parts;
};

class Eased : public TimedAction {
public:
    Eased(TimedAction& inner, Easing easing) : TimedAction(inner.getDuration()), _inner(&inner), _easing(easing) {}

    void start(Node& target) override {
        TimedAction::start(target);
        _inner->start(target);
    }

    void stop() override {
        TimedAction::stop();
        _inner->stop();
    }

    // The curve bends the progress of the inner action as a whole: an eased sequence speeds up or
    // slows down across its steps, not within each one.
    void update(float progress) override { _inner->update(applyEasing(_easing, progress)); }

private:
    Ref<TimedAction> _inner;
    Easing _easing;
};

} // namespace

TimedAction* sequence(const std::vector<TimedAction*>& steps) {
    return make<Sequence>(withoutNulls(steps));
}

TimedAction* spawn(const std::vector<TimedAction*>& parts) {
    return make<Spawn>(withoutNulls(parts));
}

TimedAction* ease(TimedAction* action, Easing easing) {
    // A null is handed on, and sequence and spawn leave it out.
    return action ? make<Eased>(*action, easing) : nullptr;
}

TimedAction* repeat(TimedAction* action, int times) {
    // The sequence holds the same action several times over and restarts it for each turn. A count
    // of 0 or less gives an empty sequence that takes no time; without the max, a negative one
    // would become a huge size.
    return sequence(std::vector(static_cast<std::size_t>(std::max(times, 0)), action));
}

Action* repeatForever(TimedAction* action) {
    return make<RepeatForever>(action);
}

} // namespace engine::actions

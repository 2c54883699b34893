/*
 * Makes the simple actions, nearly all from two private classes: Tween for changes spread over
 * time and Instant for single effects. A factory only packs its arguments into a function. A Tween
 * calls that function at its start, where it reads the node's state and returns the function that
 * each update then calls, so an action that is run again sets out from the node as it is by then.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Animate.h"
#include "engine/scene/ProgressTimer.h"

namespace engine::actions {
namespace {

/// An action made of two functions: `begin` looks at the node when the action starts and returns the function that
/// brings the node to a progress.
class Tween : public TimedAction {
public:
    using Apply = std::function<void(Node&, float progress)>;
    using Begin = std::function<Apply(Node&)>;

    Tween(float duration, Begin begin) : TimedAction(duration), _begin(std::move(begin)) {}

    void start(Node& target) override {
        TimedAction::start(target);
        // Made anew at every start, so nothing that the last run captured or changed, such as the
        // moving origin in moveBy, carries over.
        _apply = _begin(target);
    }

    void update(float progress) override {
        // An empty function is allowed: a delay, or a progressTo on a node that is no
        // ProgressTimer, just lets its time pass.
        if (getTarget() && _apply)
            _apply(*getTarget(), progress);
    }

private:
    Begin _begin;
    Apply _apply;
};

/// Does one thing, once, and takes no time.
class Instant : public TimedAction {
public:
    explicit Instant(std::function<void(Node&)> effect) : TimedAction(0), _effect(std::move(effect)) {}

    void start(Node& target) override {
        TimedAction::start(target);
        _pending = true;
    }

    void update(float) override {
        // The flag is cleared before the effect runs, so neither a later update nor one that the
        // effect itself brings about repeats it. Only a new start sets it again.
        if (getTarget() && std::exchange(_pending, false))
            _effect(*getTarget());
    }

private:
    std::function<void(Node&)> _effect;
    bool _pending = false;
};

// Exact at both ends, unlike from + (to - from) * progress.
template <class T>
T blend(T from, T to, float progress) {
    // At progress 1 the first term is 0 and the second is `to` itself, with no rounding of a
    // difference.
    return from * (1 - progress) + to * progress;
}

} // namespace

TimedAction* moveTo(float duration, Vec2 position) {
    return make<Tween>(duration, [=](Node& target) {
        return [=, from = target.getPosition()](Node& node, float t) { node.setPosition(blend(from, position, t)); };
    });
}

TimedAction* moveBy(float duration, Vec2 distance) {
    return make<Tween>(duration, [=](Node& target) {
        // Whatever else has moved the node since the last update shifts the starting point with it.
        return [=, from = target.getPosition(), last = target.getPosition()](Node& node, float t) mutable {
            // With a distance of 10 from 0, the node is at 5 when t is 0.5. If something else then
            // moves it to 8, the origin shifts by 3 and the action ends at 13.
            from += node.getPosition() - last;
            last = from + distance * t;
            node.setPosition(last);
        };
    });
}

TimedAction* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

TimedAction* scaleTo(float duration, float scaleX, float scaleY) {
    return make<Tween>(duration, [=](Node& target) {
        return [=, fromX = target.getScaleX(), fromY = target.getScaleY()](Node& node, float t) {
            node.setScale(blend(fromX, scaleX, t), blend(fromY, scaleY, t));
        };
    });
}

TimedAction* fadeTo(float duration, std::uint8_t opacity) {
    return make<Tween>(duration, [=](Node& target) {
        return [=, from = target.getOpacity()](Node& node, float t) {
            // An ease may overshoot: from 200 to 0, a progress of 1.1 gives -20, which would wrap
            // round in a byte, so the value is clamped before the cast.
            const long value = std::lround(blend<float>(from, opacity, t));
            node.setOpacity(static_cast<std::uint8_t>(std::clamp<long>(value, 0, OPAQUE)));
        };
    });
}

TimedAction* progressTo(float duration, float percentage) {
    return make<Tween>(duration, [=](Node& target) -> Tween::Apply {
        // The captured timer is the target itself, and Tween calls the function only while it has
        // a target.
        auto* timer = dynamic_cast<ProgressTimer*>(&target);
        if (!timer)
            return {};
        return [=, from = timer->getPercentage()](Node&, float t) { timer->setPercentage(blend(from, percentage, t)); };
    });
}

TimedAction* animate(Animation& animation) {
    return make<Animate>(animation);
}

TimedAction* delay(float duration) {
    return make<Tween>(duration, [](Node&) { return Tween::Apply(); });
}

TimedAction* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

TimedAction* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

TimedAction* call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

TimedAction* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

} // namespace engine::actions

#pragma once

#include "engine/actions/Action.h"

#include <functional>
#include <vector>

/// Runs another action, and calls functions as its progress passes given fractions.
class knActionWithCallbacks : public engine::TimedAction {
public:
    explicit knActionWithCallbacks(engine::TimedAction* inner)
        : TimedAction(inner ? inner->getDuration() : 0), _inner(inner) {}

    static knActionWithCallbacks* create(engine::TimedAction* inner) {
        return engine::make<knActionWithCallbacks>(inner);
    }

    /// The fraction is at least 0 and below 1; any other is never passed.
    void AddCallback(float fraction, std::function<void()> function);

    void start(engine::Node& target) override;
    void stop() override;
    void update(float progress) override;

private:
    struct Callback {
        float fraction;
        std::function<void()> function;
    };

    engine::Ref<engine::TimedAction> _inner;
    std::vector<Callback> _callbacks;
    float _previous_progress = 0;
};

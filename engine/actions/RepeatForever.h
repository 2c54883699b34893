#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Runs an action again and again, carrying left-over time into the next round.
class RepeatForever : public Action {
public:
    explicit RepeatForever(TimedAction* inner) : _inner(inner) {}

    TimedAction* getInner() const { return _inner; }

    void start(Node& target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return !_inner; }

private:
    Ref<TimedAction> _inner;
    float _elapsed = 0;
};

} // namespace engine

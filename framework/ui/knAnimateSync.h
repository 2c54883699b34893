#pragma once

#include "engine/actions/Action.h"
#include "engine/assets/Animation.h"
#include "engine/scene/Node.h"

/// Keeps a sprite's animation on the same frame as the looping animation that another node runs under `tag`. The
/// sprite stays hidden until that one plays. It never ends by itself, and cannot be run again once stopped.
class knAnimateSync : public engine::Action {
public:
    knAnimateSync(engine::Node* reference, int tag, engine::Animation* animation)
        : _reference(reference), _reference_tag(tag), _animation(animation) {}

    static knAnimateSync* create(engine::Node* reference, int tag, engine::Animation* animation) {
        return engine::make<knAnimateSync>(reference, tag, animation);
    }

    void start(engine::Node& target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    engine::Ref<engine::Node> _reference;
    int _reference_tag;
    engine::Ref<engine::Animation> _animation;
};

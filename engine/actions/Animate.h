#pragma once

#include "engine/actions/Action.h"
#include "engine/assets/Animation.h"

namespace engine {

/// Shows the frames of an animation, once, on a Sprite.
class Animate : public TimedAction {
public:
    explicit Animate(Animation& animation) : TimedAction(animation.getDuration()), _animation(&animation) {}

    Animation& getAnimation() const { return *_animation; }
    std::size_t getFrameIndex() const { return _frame_index; }

    void update(float progress) override;

private:
    Ref<Animation> _animation;
    std::size_t _frame_index = 0;
};

} // namespace engine

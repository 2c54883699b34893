/*
 * Picks a frame of the animation by the progress and puts it on the sprite.
 */
#include "engine/actions/Animate.h"

#include "engine/scene/Sprite.h"

namespace engine {

void Animate::update(float progress) {
    const auto& frames = _animation->getFrames();
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || frames.empty())
        return;
    const auto reached = static_cast<std::size_t>(std::max(0.0f, progress) * static_cast<float>(frames.size()));
    // With 4 frames, a progress of 0.5 shows frame 2; a progress of 1 reaches 4 and is held at 3.
    _frame_index = std::min(reached, frames.size() - 1);
    sprite->setSpriteFrame(frames[_frame_index]);
}

} // namespace engine

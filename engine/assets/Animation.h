#pragma once

#include "engine/assets/SpriteFrame.h"

#include <vector>

namespace engine {

/// Sprite frames that are shown one after the other, each for the same time.
class Animation : public RefCounted {
public:
    Animation(std::vector<Ref<SpriteFrame>> frames, float frameDelay)
        : _frames(std::move(frames)), _frame_delay(frameDelay) {}

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return _frames; }
    float getFrameDelay() const { return _frame_delay; }
    float getDuration() const { return _frame_delay * static_cast<float>(_frames.size()); }

private:
    std::vector<Ref<SpriteFrame>> _frames;
    float _frame_delay;
};

} // namespace engine

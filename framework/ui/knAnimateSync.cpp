/*
 * Copies the frame index of another node's looping animation onto this sprite in every step. The
 * followed action is looked up by tag each time, so it may start late or be replaced.
 */
#include "framework/ui/knAnimateSync.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/scene/Sprite.h"
#include "framework/core/knLog.h"

using namespace engine;

void knAnimateSync::start(Node& target) {
    Action::start(target);
    target.setVisible(false);
}

void knAnimateSync::stop() {
    Action::stop();
    _reference = nullptr;
    _animation = nullptr;
}

void knAnimateSync::step(float) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || !_reference || !_animation)
        return;
    const auto* loop = dynamic_cast<RepeatForever*>(_reference->getActionByTag(_reference_tag));
    const auto* followed = loop ? dynamic_cast<Animate*>(loop->getInner()) : nullptr;
    // If the followed animation goes away later, the sprite stays visible on its last frame.
    if (!followed)
        return;

    const auto& frames = _animation->getFrames();
    if (followed->getAnimation().getFrames().size() != frames.size())
        knLog::Error("invalid number of frames between anims");
    sprite->setVisible(true);
    // With 4 frames here and 6 there, indexes 4 and 5 keep the picture already shown.
    if (followed->getFrameIndex() < frames.size())
        sprite->setSpriteFrame(frames[followed->getFrameIndex()]);
}

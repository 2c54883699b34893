/*
 * Builds plain nodes, test sprites, animated sprites and bands of nine-slice pictures, and
 * composes actions that blink or loop. The composed actions are returned for the caller to run,
 * whereas CreateSpriteWithAnim starts its own. CreateBlinkAction chooses a plain or a recursive
 * fade and leaves the order and the pauses to CreateLoopAction.
 */
#include "engine/actions/Actions.h"
#include "engine/assets/AnimationCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/system/Director.h"
#include "framework/core/knLog.h"
#include "framework/ui/knFadeToRecursive.h"
#include "framework/ui/knScenix.h"

#include <cstdlib>

using namespace engine;

namespace {

// Moves a channel towards the other half of the range, so it can't wrap: 127 becomes 172 and 128
// becomes 83.
std::uint8_t Contrasting(std::uint8_t channel) {
    constexpr int SHIFT = 45;
    constexpr int MID_TONE = 128;
    return static_cast<std::uint8_t>(channel < MID_TONE ? channel + SHIFT : channel - SHIFT);
}

} // namespace

engine::Node* knScenix::Node(std::string name) {
    engine::Node* node = engine::Node::create();
    node->setName(std::move(name));
    return node;
}

Sprite* knScenix::CreateBlankSprite(int width, int height, Color4B color, engine::Node* parent) {
    // An odd size is only logged; the sprite is still made.
    if (width % 2 != 0 || height % 2 != 0)
        knLog::Error("coords should be HD, multiple of 2");

    const Color4B speck{Contrasting(color.r), Contrasting(color.g), Contrasting(color.b), color.a};
    std::vector<std::uint8_t> pixels;
    // Four bytes a pixel in the order r, g, b, a, so a 2 by 2 sprite fills 16 bytes.
    for (int index = 0; index < width * height; ++index) {
        const Color4B pixel = std::rand() % 2 == 0 ? color : speck;
        for (const std::uint8_t channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            pixels.push_back(channel);
    }

    Sprite* sprite = Sprite::createWithTexture(Texture::create(width, height, pixels));
    if (parent)
        parent->addChild(sprite);
    return sprite;
}

Sprite* knScenix::CreateSpriteWithAnim(const std::string& name, float startDelay, float endDelay, bool loop,
                                       bool remove) {
    Animation* animation = Director::get().getAnimations().find(name);
    if (!animation || animation->getFrames().empty()) {
        knLog::Error("can't find anim %s", name.c_str());
        return nullptr;
    }

    Sprite* sprite = Sprite::createWithSpriteFrame(animation->getFrames().front());
    TimedAction* play = actions::animate(*animation);
    // Joined before the loop is made, so that a looping animation pauses after every round.
    if (endDelay != 0)
        play = actions::sequence({play, actions::delay(endDelay)});
    if (loop) {
        sprite->runAction(actions::repeatForever(play));
        return sprite;
    }

    // The sprite already holds the first frame, so it is hidden until the wait is over; the show
    // action must come before the animation, or it would play unseen.
    if (startDelay != 0) {
        sprite->setVisible(false);
        play = actions::sequence({actions::delay(startDelay), actions::show(), play});
    }
    sprite->runAction(remove ? actions::sequence({play, actions::removeSelf()}) : play);
    return sprite;
}

SpriteFrame* knScenix::_GenSubSpriteFrame(const SpriteFrame* frame, const Rect& center, knUIPosition slice,
                                          Rect& sliceCenter) {
    // Both the frame's rectangle and the centre are measured downwards from the top.
    Rect band = frame->getRect();
    // With a picture 100 high and a centre from 30 to 70, the bands are 0 to 30, 30 to 70 and 70
    // to 100. The outer bands get a stretchable part of no height, so they stretch only in width;
    // the middle band stretches over its full height.
    switch (slice) {
    case knUIPosition::Top:
        band.size.height = center.minY();
        sliceCenter = {center.origin, {center.size.width, 0}};
        break;
    case knUIPosition::Middle:
        band.origin.y += center.minY();
        band.size.height = center.size.height;
        sliceCenter = {{center.minX(), 0}, center.size};
        break;
    case knUIPosition::Bottom:
        band.origin.y += center.maxY();
        band.size.height -= center.maxY();
        sliceCenter = {{center.minX(), 0}, {center.size.width, 0}};
        break;
    default:
        knLog::Error("unknown knUIPostion in getsubspriteframe");
    }
    return make<SpriteFrame>(frame->getTexture(), band, frame->getOffset(), band.size);
}

NineSliceSprite* knScenix::GenSubScale9Sprite(const SpriteFrame* frame, const Rect& center, knUIPosition slice) {
    Rect sliceCenter;
    SpriteFrame* band = frame ? _GenSubSpriteFrame(frame, center, slice, sliceCenter) : nullptr;
    return NineSliceSprite::createWithSpriteFrame(band, sliceCenter);
}

void knScenix::SetOpacityRecursive(engine::Node* node, std::uint8_t opacity) {
    // Stays off afterwards, so a later setOpacity on this node alone no longer reaches its
    // children.
    node->setCascadeOpacity(false);
    node->setOpacity(opacity);
    for (engine::Node* child : node->getChildren())
        SetOpacityRecursive(child, opacity);
}

Action* knScenix::CreateInstantBlinkAction(float hidden, float shown) {
    return actions::repeatForever(
        actions::sequence({actions::hide(), actions::delay(hidden), actions::show(), actions::delay(shown)}));
}

Action* knScenix::CreateLoopAction(TimedAction* first, TimedAction* second, float delay1, float delay2,
                                   knTweenType type, int count) {
    // The easing wraps the two actions but not the pauses, and the second pause also ends the
    // final round of a counted loop.
    TimedAction* round = actions::sequence(
        {knTween::Tween(first, type), actions::delay(delay1), knTween::Tween(second, type), actions::delay(delay2)});
    return count == FOREVER ? actions::repeatForever(round) : actions::repeat(round, count);
}

Action* knScenix::CreateBlinkAction(knTweenType type, float duration1, float duration2, float delay1, float delay2,
                                    std::uint8_t opacity1, std::uint8_t opacity2, bool recursive) {
    const auto fade = [recursive](float duration, std::uint8_t opacity) {
        return recursive ? knFadeToRecursive::create(duration, opacity) : actions::fadeTo(duration, opacity);
    };
    // No step sets opacity1 beforehand, so the first fade starts from whatever opacity the node
    // has.
    return CreateLoopAction(fade(duration1, opacity2), fade(duration2, opacity1), delay1, delay2, type, FOREVER);
}

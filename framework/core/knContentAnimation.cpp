/*
 * Builds an animation from sprite frames that are registered already and files it in the animation
 * cache. Load first settles how many digits the frame numbers have, then the gap between them, and
 * then collects frames until a number is missing. Unload removes the entry under the same derived
 * name.
 */
#include "framework/core/knContentAnimation.h"

#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/system/Director.h"
#include "framework/core/knGenerics.h"

using namespace engine;

namespace {

/// Frame numbers count sixtieths of a second.
constexpr float NUMBERS_PER_SECOND = 60;

} // namespace

void knContentAnimation::Load() {
    if (!_FindFrame(0))
        _three_digits = true;

    // Frames 0, 2, 4 give a step of 2 and 2/60 s for each frame; 0, 1, 2 give 1/60 s.
    const int step = _FindFrame(0) && !_FindFrame(1) ? 2 : 1;
    std::vector<Ref<SpriteFrame>> frames;
    for (int number = 0; SpriteFrame* frame = _FindFrame(number); number += step)
        frames.push_back(frame);

    if (frames.empty())
        knLog::Error("no frames for this anim");
    else if (frames.size() == 1)
        knLog::Error("only one frame? invalid");

    const float frameDelay = static_cast<float>(step) / NUMBERS_PER_SECOND;
    Director::get().getAnimations().add(_AnimationName(), make<Animation>(std::move(frames), frameDelay));
    knContent::Load();
}

void knContentAnimation::Unload() {
    knContent::Unload();
    Director::get().getAnimations().remove(_AnimationName());
}

std::string knContentAnimation::_AnimationName() const {
    return knGenerics::SplitWithDelim(GetName(), '/').back();
}

SpriteFrame* knContentAnimation::_FindFrame(int number) const {
    const int digits = _three_digits ? 3 : 4;
    return Director::get().getSpriteFrames().find(knFormat("%s.%0*d.png", GetName().c_str(), digits, number));
}

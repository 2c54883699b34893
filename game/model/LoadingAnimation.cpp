#include "game/model/LoadingAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/core/knGame.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knScenix.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int NB_DOTS = 4;
constexpr Color3B COLOR{0, 147, 255};

/// A dot's side, as a fraction of the safe area's shorter one.
constexpr double DOT_SIZE = 0.07;
/// As fractions of a dot's side.
constexpr double DOT_PITCH = 1.1;
constexpr float BAR_HEIGHT = 0.15f;

/// Seconds from one dot to the next, and of each fade.
constexpr float BEAT = 0.1f;
constexpr std::uint8_t DIMMED = 100;

// The waits before and after add up to the same for every dot, so the wave keeps its shape.
Action* Blink(int dot) {
    using namespace actions;
    const auto beats = [](int count) { return delay(static_cast<float>(count) * BEAT); };
    return repeatForever(
        sequence({beats(dot), fadeTo(BEAT, OPAQUE), beats(NB_DOTS), fadeTo(BEAT, DIMMED), beats(NB_DOTS - dot)}));
}

void Place(Sprite* block, Vec2 position, Size size) {
    block->setPosition(position);
    if (const Size picture = block->getContentSize(); picture != Size{})
        block->setScale(size.width / picture.width, size.height / picture.height);
}

} // namespace

LoadingAnimation::LoadingAnimation() : _root(knScenix::Node("loading_anim")) {}

void LoadingAnimation::FadeIn() {
    knGame::Get->GetScene()->addChild(_root);

    if (_dots.empty()) {
        for (int i = 0; i < NB_DOTS; ++i)
            _dots.push_back(_AddBlock());
        _bar = _AddBlock();
        _bar->setAnchorPoint(CENTER_LEFT);
    }

    for (int i = 0; i < NB_DOTS; ++i) {
        _dots[i]->stopAllActions();
        _dots[i]->setOpacity(0);
        _dots[i]->runAction(Blink(i));
    }
    Update(0);
}

void LoadingAnimation::Update(float progress) {
    if (_dots.empty())
        return;

    const Rect area = knGraphics::Get->GetSafeArea();
    const auto side =
        static_cast<float>(std::trunc(std::trunc(std::min(area.size.width, area.size.height)) * DOT_SIZE));
    const auto pitch = static_cast<float>(std::trunc(side * DOT_PITCH));
    const float rowWidth = (NB_DOTS - 1) * pitch + side;
    const Vec2 rowStart = area.center() - Vec2{rowWidth / 2, 0};

    for (int i = 0; i < NB_DOTS; ++i)
        Place(_dots[i], rowStart + Vec2{side / 2 + static_cast<float>(i) * pitch, 0}, {side, side});

    const float barHeight = BAR_HEIGHT * side;
    Place(_bar, rowStart - Vec2{0, (pitch + barHeight) / 2}, {progress * rowWidth, barHeight});
}

void LoadingAnimation::FadeOut() {
    // The next screen takes over in this very frame, so there is no time to fade.
    _dots.clear();
    _bar = nullptr;
    _root->removeAllChildren();
    _root->removeFromParent();
}

Sprite* LoadingAnimation::_AddBlock() {
    Sprite* block = Sprite::createWithTexture(knGraphics::Get->GetBlankTexture());
    block->setColor(COLOR);
    _root->addChild(block);
    return block;
}

/*
 * Shows a number in a bubble up and to the left of the finger. SetCount only stores the number and
 * the place; the next Update starts a fade if needed, moves the bubble and then zeroes the count.
 * A caller therefore repeats SetCount before every Update through which the bubble should stay.
 */
#include "game/play/MultiGlazikSprite.h"

#include "engine/actions/Actions.h"
#include "framework/core/knGame.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "game/model/Fonts.h"

using namespace engine;

namespace {

constexpr int BUBBLE_Z = 60;
constexpr float BUBBLE_SHARE_OF_SHORTER_SIDE = 0.2f;
constexpr float FINGER_CLEARANCE_CM = 1;
constexpr Color3B LABEL_COLOR{20, 52, 100};
constexpr Vec2 LABEL_PLACE{0.5f, 0.49f};
constexpr float FADE_IN_TIME = 0.2f;
constexpr float FADE_OUT_TIME = 0.1f;

} // namespace

void MultiGlazikSprite::Install() {
    knManager::Install();
    Reset();
}

void MultiGlazikSprite::Uninstall() {
    knScenix::SafeRemoveFromParent(_bubble);
}

void MultiGlazikSprite::Reset() {
    if (!_bubble) {
        _CreateSprite();
        _SetSpriteSize();
    }
    _count = 0;
}

void MultiGlazikSprite::SetCount(int count, Vec2 finger) {
    _count = count;
    _finger = finger;
}

void MultiGlazikSprite::_CreateSprite() {
    _bubble = Sprite::createWithSpriteFrameName("clic_helper.png");
    _bubble->setName("multi_glazik_bg");
    _bubble->setVisible(false);
    knGame::Get->GetScene()->addChild(_bubble, BUBBLE_Z);

    _label = knLabel::createWithBMFont(knLoc::Get->GetFont(GRID_NUMBERS_FONT), "");
    _label->setColor(LABEL_COLOR);
    knScenix::PlaceRelative(_bubble, _label, LABEL_PLACE);
}

void MultiGlazikSprite::_SetSpriteSize() {
    const Size screen = knGraphics::Get->GetSafeSize();
    const Size picture = _bubble->getContentSize();
    // With a shorter side of 1000 and a picture 250 wide, the scale is 1000 / 250 * 0.2 = 0.8,
    // which makes the bubble 200 wide.
    _bubble->setScale(std::min(screen.width, screen.height) / picture.width * BUBBLE_SHARE_OF_SHORTER_SIDE);
    _bubble_size = picture * _bubble->getScale();
}

void MultiGlazikSprite::Update(float) {
    const bool wanted = _count != 0;
    // A fade starts only when the count goes from zero to non-zero or back. Going from 3 to 4
    // cells leaves a running fade-in alone.
    if (wanted != (_shown_count != 0)) {
        _bubble->stopAllActions();
        _bubble->setVisible(true);
        _bubble->setOpacity(wanted ? 0 : OPAQUE);
        _bubble->runAction(wanted ? actions::fadeTo(FADE_IN_TIME, OPAQUE)
                                  : actions::sequence({actions::fadeTo(FADE_OUT_TIME, 0), actions::hide()}));
    }
    if (wanted)
        _FollowFinger();
    // Zeroing the count here is what makes an update without a SetCount before it begin the
    // fade-out.
    _shown_count = std::exchange(_count, 0);
}

void MultiGlazikSprite::_FollowFinger() {
    const Vec2 half = _bubble_size.at(CENTER);
    // Half the width is added because the position is the bubble's centre. Near the left and top
    // edges the bubble stops at the border and the finger comes closer to it.
    const float offset = knGraphics::CentimetersToPixels(FINGER_CLEARANCE_CM) + half.x;
    _bubble->setPosition({std::max(half.x, _finger.x - offset),
                          std::min(knGraphics::Get->GetSafeSize().height - half.y, _finger.y + offset)});
    if (_count != _shown_count)
        _label->setString(std::to_string(_count));
}

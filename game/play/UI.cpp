/*
 * Puts a fitted text and an icon on a coloured button. Both are tagged, so that SetIcon can later
 * find and swap the icon without touching the rest.
 */
#include "game/play/UI.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"

using namespace engine;

namespace {

// As fractions of the button.
constexpr Vec2 ICON_PLACE{0.1523948f, 0.5414634f};
constexpr Vec2 LABEL_PLACE{0.2714078f, 0.5463415f};
// Together with the label's left edge this ends at 0.271 + 0.679 = 0.95, leaving a twentieth of
// the button free on the right.
constexpr float LABEL_WIDTH = 0.6785921f;

constexpr float LABEL_SCALE = 0.7f;
constexpr float HIGHLIGHTED_LABEL_SCALE = 0.95f;
constexpr int MAX_LABEL_LINES = 2;

constexpr float ICON_PULSE_SCALE = 1.1f;
constexpr float ICON_PULSE_TIME = 0.5f;

} // namespace

knUILayoutableMenuItemSprite* UI::CreateButton(Menu* menu, const std::string& color, const std::string& icon,
                                               const std::string& text, const std::string& message, bool highlighted) {
    knUILayoutableMenuItemSprite* button = knUI::CreateButton(menu, "button_" + color, message, knUIType::Normal);
    button->setName(message);

    knLabel* label = knLabel::create(text);
    label->setAnchorPoint(CENTER_LEFT);
    label->ScaleToFitMultiline(LABEL_WIDTH * button->getContentSize().width,
                               highlighted ? HIGHLIGHTED_LABEL_SCALE : LABEL_SCALE, MAX_LABEL_LINES);
    label->setTag(LABEL_TAG);
    knScenix::PlaceRelative(button, label, LABEL_PLACE);

    SetIcon(button, icon);
    // The pulse has to start after SetIcon, as it runs on the icon itself. A later SetIcon brings
    // a new icon that does not pulse.
    if (highlighted) {
        button->getChildByTag(ICON_TAG)->runAction(
            actions::repeatForever(CreatePulse(ICON_PULSE_SCALE, ICON_PULSE_TIME, knTweenType::SineInOut)));
    }
    return button;
}

void UI::SetIcon(knUILayoutableMenuItemSprite* button, const std::string& name) {
    // The old icon goes first, so the tag never stands for two. On a new button there is none yet.
    button->removeChild(button->getChildByTag(ICON_TAG));
    Sprite* icon = Sprite::createWithSpriteFrameName("icon_" + name + ".png");
    icon->setTag(ICON_TAG);
    knScenix::PlaceRelative(button, icon, ICON_PLACE);
}

// The pulse ends at scale 1, so it repeats without a jump on a node that rests at 1. With a peak
// of 1.1 and 0.5 seconds each way, one round takes a second.
TimedAction* UI::CreatePulse(float peak, float halfDuration, knTweenType type) {
    return actions::sequence({knTween::Tween(actions::scaleTo(halfDuration, peak), type),
                              knTween::Tween(actions::scaleTo(halfDuration, 1), type)});
}

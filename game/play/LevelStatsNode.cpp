/*
 * Lays out time, undos and hints as three columns of an icon with its text. The constructor leaves
 * them transparent in their final places, and `Animate` lifts them and drops them in one after
 * another.
 */
#include "game/play/LevelStatsNode.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/core/knGenerics.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "game/model/LevelStats.h"

using namespace engine;

namespace {

constexpr Color3B ICON_COLOR{200, 200, 205};
constexpr Color3B TEXT_COLOR{255, 244, 106};

// In widths of an icon.
constexpr float ICON_TO_TEXT = 0.4f;
constexpr float PITCH = 4.5f;

// Longer than the drop itself, so each column has landed before the next one starts.
constexpr float DROP_INTERVAL = 0.4f;
constexpr float DROP_TIME = 0.3f;

std::string FormatTime(float seconds) {
    // The time comes from the save, where it may be anything.
    constexpr float LONGEST = 1e9f;
    constexpr int MINUTES_PER_HOUR = 60;
    // Zero, negative and NaN times all fail the comparison and give 0:00, and the cap keeps the
    // cast within an int. Hours are folded into minutes: 3725.9 seconds shows as 62:05.
    const knTimeSpan time = knGenerics::ConvertToHMS(static_cast<int>(seconds > 0 ? std::min(seconds, LONGEST) : 0));
    return knFormat("%d:%02d", time.hours * MINUTES_PER_HOUR + time.minutes, time.seconds);
}

} // namespace

LevelStatsNode::LevelStatsNode(const LevelStats& stats) {
    _AddStatistic("eol_time.png", FormatTime(stats.time));
    _AddStatistic("eol_undos.png", std::to_string(stats.undos));
    _AddStatistic("eol_hints.png", std::to_string(stats.hints));
}

void LevelStatsNode::_AddStatistic(const char* iconFrame, const std::string& text) {
    Sprite* icon = Sprite::createWithSpriteFrameName(iconFrame);
    const Size iconSize = icon->getContentSize();
    icon->setColor(ICON_COLOR);
    icon->setPositionX(-ICON_TO_TEXT * iconSize.width);

    knLabel* label = knLabel::create(text);
    label->setColor(TEXT_COLOR);
    label->setAnchorPoint(CENTER_LEFT);
    label->setPositionX(ICON_TO_TEXT * iconSize.width);

    // Counted before the container is added, so the columns get 0, 1 and 2. With icons 40 wide
    // they stand at -180, 0 and 180, centred on this node.
    const auto index = static_cast<int>(getChildren().size());
    Node* container = knScenix::Node("container");
    container->setTag(index);
    container->setPositionX(static_cast<float>(index - 1) * PITCH * iconSize.width);
    container->setOpacity(0);
    container->addChild(icon);
    container->addChild(label);
    addChild(container);
    // `Animate` takes the height of the drop from this.
    setContentSize({0, iconSize.height});
}

void LevelStatsNode::Animate(float delay) {
    const Vec2 drop{0, -getContentSize().height};
    for (Node* container : getChildren()) {
        // `drop` points down, so subtracting it lifts the column by one icon height, and the move
        // brings it back to where it stood.
        container->setPosition(container->getPosition() - drop);
        container->setOpacity(0);
        TimedAction* enter = actions::spawn({actions::fadeTo(DROP_TIME, OPAQUE), actions::moveBy(DROP_TIME, drop)});
        // The delay stays outside the tween, so the easing shapes only the drop and the fade.
        container->runAction(
            actions::sequence({actions::delay(delay), knTween::Tween(enter, knTweenType::QuarticOut)}));
        delay += DROP_INTERVAL;
    }
}

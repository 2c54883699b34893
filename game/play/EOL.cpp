/*
 * Stacks the popup's content downwards from the counter, each part placed by the measured height
 * of the tile or the counter's icon. After a first completion, the save already includes the
 * level: labels and bars are built with their final values, set back by one level and then
 * animated up to those values again. `Popup` hands the finished content to a popup that its caller
 * still has to open.
 */
#include "game/play/EOL.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/PackNode.h"
#include "game/model/Pack.h"
#include "game/model/SaveData.h"
#include "game/play/Landscape.h"
#include "game/play/LevelStatsNode.h"
#include "game/play/UI.h"

using namespace engine;

namespace {

constexpr float COUNTER_SCALE = 1.5f;
constexpr float COUNTER_LABEL_X_IN_WIDTHS = 0.6f;
constexpr float SPARKLES_SCALE = 1.7f;

// In heights of the pack tile.
constexpr float TILE_BELOW_COUNTER = 0.9f;
constexpr float STATS_ABOVE_TILE = 0.75f;

constexpr float BUTTONS_SCALE = 1.3f;
constexpr float BUTTON_SPACING_IN_WIDTHS = 0.55f;

// Bars grow from 1 s to 2 s. The counts swell from 1 s, change their text at 1.5 s and are back to
// size at 2 s, just after the statistics have begun at 1.7 s.
constexpr float PROGRESS_DELAY = 1;
constexpr float STATS_DELAY = 1.7f;
constexpr float COUNTER_SWELL = 1.7f;
constexpr float SUB_PACK_COUNT_SWELL = 1.1f;
constexpr float SWELL_TIME = 0.5f;
constexpr float BAR_GROWTH_TIME = 1;

constexpr float LANDSCAPE_WIDTH_IN_SCREEN_HEIGHTS = 0.95f;

// Derives the landscape widths from the portrait ones, which it leaves alone, so repeated calls
// don't shrink the popup further and further.
void NarrowInLandscape(knUIPopupParams& params) {
    params.vp_inner_width_landscape = params.vp_inner_width_portrait * EOL::GetWidthShare();
    params.vp_outer_width_landscape = params.vp_outer_width_portrait * EOL::GetWidthShare();
}

} // namespace

knUIPopup* EOL::Popup(Pack* pack, int subPack, bool alreadyCompleted, const LevelStats& stats) {
    Node* content = knScenix::Node("pack node in popup");
    const float counterHeight = _AddCounter(content, alreadyCompleted);

    PackNode* tile = PackNode::create(pack, subPack, nullptr);
    const float tileHeight = tile->GetSize().height;
    // Y grows upwards, so lower parts have smaller values. With a tile 200 high and a counter icon
    // of 50, the tile sits at -(180 + 50) = -230, the statistics at -230 + 150 = -80 and the
    // buttons at -430.
    const float tileY = -(TILE_BELOW_COUNTER * tileHeight + counterHeight);
    tile->setPositionY(tileY);
    content->addChild(tile);
    if (!alreadyCompleted)
        _ShowProgressBeingMade(tile, pack, subPack);

    LevelStatsNode* statsNode = LevelStatsNode::create(stats);
    statsNode->setPositionY(tileY + STATS_ABOVE_TILE * tileHeight);
    content->addChild(statsNode);
    statsNode->Animate(STATS_DELAY);

    _AddButtons(content, tileY - tileHeight);

    knUIPopup* popup = knUIPopup::Create("eol");
    popup->params.layer = INPUT_LAYER;
    popup->params.additional_node = content;
    // The share depends on the screen, so the widths are worked out anew when the resolution
    // changes, besides the first time below.
    popup->params.on_resolution_change = [popup] { NarrowInLandscape(popup->params); };
    NarrowInLandscape(popup->params);
    return popup;
}

float EOL::GetWidthShare() {
    return Landscape::GetColumnShare(LANDSCAPE_WIDTH_IN_SCREEN_HEIGHTS);
}

float EOL::_AddCounter(Node* content, bool alreadyCompleted) {
    Node* counter = knScenix::Node("level counter");
    counter->setScale(COUNTER_SCALE);
    content->addChild(counter);

    Sprite* icon = Sprite::createWithSpriteFrameName("levels_completed_icon.png");
    icon->setAnchorPoint(CENTER_RIGHT);
    counter->addChild(icon);

    const int total = SaveData::Main->GetNbCompletedLevels();
    knLabel* label = knLabel::create(std::to_string(total));
    // Placed by the width of the final total, before the text is set back, so that the label is in
    // the right place for the number that remains.
    label->setPositionX(COUNTER_LABEL_X_IN_WIDTHS * label->getContentSize().width);
    counter->addChild(label);
    if (!alreadyCompleted) {
        // The lower bound keeps the counter from starting at -1 when the save counts no completed
        // level.
        label->setString(std::to_string(std::max(total - 1, 0)));
        _AnimateLabel(PROGRESS_DELAY, label, std::to_string(total), COUNTER_SWELL);
    }

    // The animation can be missing; the counter then goes without sparkles.
    if (Sprite* sparkles = knScenix::CreateSpriteWithAnim("eol_anim", PROGRESS_DELAY, 0, true, false)) {
        sparkles->setPositionY(sparkles->getContentSize().height / 2);
        sparkles->setTag(knScenix::NO_BOX_TAG);
        sparkles->setScale(SPARKLES_SCALE);
        counter->addChild(sparkles);
    }
    return icon->getContentSize().height;
}

// Must run on a tile that already shows the saved progress, since the values found there are the
// ones that the animations end on.
void EOL::_ShowProgressBeingMade(PackNode* tile, const Pack* pack, int subPack) {
    const auto growByOneLevel = [](const auto& bars, int nbLevels) {
        for (ProgressTimer* bar : bars) {
            // Read before the bar is lowered, as it is the target. In a pack of 50 levels, a bar
            // at 40 starts from 38 and grows back to 40.
            const float reached = bar->getPercentage();
            bar->setPercentage(reached - 100.0f / static_cast<float>(nbLevels));
            _AnimateProgressTimer(PROGRESS_DELAY, bar, reached);
        }
    };
    growByOneLevel(tile->GetHeaderBars(), pack->GetNbLevels());

    // Levels beyond the last full sub-pack have no button on the tile.
    if (subPack >= pack->GetNbSubPacks())
        return;
    growByOneLevel(tile->GetSubPackBars(subPack), Pack::SUB_PACK_SIZE);

    knLabel* count = tile->GetProgressLabel(subPack);
    const int completed = SaveData::Main->GetPackSave(pack)->ComputeNbCompletedLevels(subPack);
    // The final text has to be handed over before the next line replaces it with the count of one
    // level less.
    _AnimateLabel(PROGRESS_DELAY, count, count->getString(), SUB_PACK_COUNT_SWELL);
    count->setString(pack->ComputeTextProgression(std::max(completed - 1, 0), subPack));
}

// The share button is created although it ends up hidden: its width sets the spacing of the row,
// and it balances the menu button on the other side.
void EOL::_AddButtons(Node* content, float y) {
    knUILayoutableMenu* menu = knUI::CreateMenu(content, "menu_eol");
    menu->setScale(BUTTONS_SCALE);
    menu->SetInputLayer(INPUT_LAYER);
    menu->setPositionY(y);

    knUI::CreateButton(menu, "button_menu", "eol:back_to_menu", knUIType::Silent)->setName("eol:back_to_menu");
    UI::CreateButton(menu, UI::BLUE, "continue", knLoc::Get->GetText("next"), "eol:next", true);
    Node* share = knUI::CreateButton(menu, "button_share", "share", knUIType::Silent);

    // The hidden button keeps its place in the row, which leaves "next" in the middle.
    menu->AlignHorizontally(BUTTON_SPACING_IN_WIDTHS * share->getContentSize().width);
    share->setVisible(false);
}

// The text changes at the peak of the swell. `factor` is relative to the label's present scale, to
// which it returns: at scale 2, a factor of 1.7 swells it to 3.4 and back to 2. The closure keeps
// its own copy of the text, because the caller's string may be gone or changed by the time it
// runs.
void EOL::_AnimateLabel(float delay, knLabel* label, const std::string& newText, float factor) {
    const float scale = label->getScale();
    label->runAction(actions::sequence({
        actions::delay(delay),
        knTween::Tween(actions::scaleTo(SWELL_TIME, factor * scale), knTweenType::QuarticOut),
        actions::call([label, newText] { label->setString(newText); }),
        knTween::Tween(actions::scaleTo(SWELL_TIME, scale), knTweenType::QuarticIn),
    }));
}

// The bar stays at its present percentage during the delay, so the caller has to set the starting
// value first.
void EOL::_AnimateProgressTimer(float delay, ProgressTimer* bar, float to) {
    bar->runAction(actions::sequence(
        {actions::delay(delay), knTween::Tween(actions::progressTo(BAR_GROWTH_TIME, to), knTweenType::QuarticOut)}));
}

/*
 * Adds the sub-pack buttons to a pack's card and the frames that mark one of them. _AddSubPack
 * stacks bars, badge and labels on a background, turns it into a button and records the parts in
 * _sub_packs. _AddMarker hangs a blinking frame on the last button and switches on the frame
 * callback, through which onFrame moves it along with the level grid's scroller. Button positions
 * are in the card's units, but the marker's are in those of a button enlarged by BUTTON_SCALE.
 */
#include "framework/core/knLoc.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knSwipeStepped.h"
#include "framework/ui/knUILayoutHelpers.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "game/menus/FadingButton.h"
#include "game/menus/PackNode.h"
#include "game/menus/ProgressColors.h"
#include "game/model/Fonts.h"
#include "game/model/Pack.h"
#include "game/model/PackSave.h"

using namespace engine;

namespace {

/// The buttons take the rightmost of this many places across the card.
constexpr int NB_SLOTS = 5;
constexpr float SPACING_IN_SLOT_WIDTHS = 0.1f;
constexpr float BUTTON_SCALE = 1.25f;
constexpr float BUTTON_Y_IN_BUTTON_HEIGHTS = 0.62f;
constexpr Color3B BUTTON_COLOR{232, 232, 232};

struct Lettering {
    Vec2 place; ///< As fractions of the button.
    float scale;
    Color3B color;
    std::uint8_t opacity;
};

constexpr Lettering SIZE_LETTERING{{0.5f, 0.65f}, 0.6f, {32, 32, 42}, 180};
constexpr Lettering PROGRESS_LETTERING{{0.5f, 0.18f}, 0.36f, PROGRESS_TEXT_GRAY, OPAQUE};

constexpr float BLINK_RISE_TIME = 0.2f;
constexpr float BLINK_HOLD_TIME = 0.1f;
constexpr float BLINK_FALL_TIME = 0.5f;
constexpr std::uint8_t BLINK_LOW_OPACITY = 100;

knLabel* AddLabel(Node* background, const std::string& text, const Lettering& lettering) {
    knLabel* label = knLabel::createWithBMFont(knLoc::Get->GetFont(LEVEL_NUMBERS_FONT), text);
    label->setColor(lettering.color);
    label->setScale(lettering.scale);
    label->setOpacity(lettering.opacity);
    knScenix::PlaceRelative(background, label, lettering.place);
    return label;
}

void AddHardBadge(Node* background) {
    Sprite* badge = Sprite::createWithSpriteFrameName("pack_hard.png");
    badge->setName("hard");
    badge->setAnchorPoint(TOP_LEFT);
    badge->setColor(PackNode::HARD_RED);
    knScenix::PlaceRelative(background, badge, TOP_LEFT);
}

} // namespace

void PackNode::_AddSubPack(knUILayoutableMenu* menu, Pack& pack, const PackSave& save, int subPack) {
    Sprite* background = Sprite::createWithSpriteFrameName("subpack_bg.png");
    background->setColor(BUTTON_COLOR);
    // The bars are added before the labels so that the lettering is drawn over them.
    Bars bars = _AddSubPackBars(background, save.ComputeNbCompletedLevels(subPack));

    Node* button = CreateFadingButton(menu, background, [this, &pack, subPack] { _Open(&pack, subPack); });
    button->setName("subpack:" + std::to_string(subPack));
    button->setScale(BUTTON_SCALE);
    // The positions below are in the card's units, so the enlarged size counts: a picture 100 wide
    // takes up 125.
    const Size size = background->getContentSize() * BUTTON_SCALE;
    // Fewer buttons leave the left slots empty: with three sub-packs, they take slots 2, 3 and 4.
    const int slot = subPack + NB_SLOTS - pack.GetNbSubPacks();
    button->setPosition({knUILayoutHelpers::ComputePositionOfAlignedItemsWithSpacing(
                             _size.width, size.width, SPACING_IN_SLOT_WIDTHS, NB_SLOTS, slot),
                         size.height * BUTTON_Y_IN_BUTTON_HEIGHTS});

    if (pack.IsHard(subPack))
        AddHardBadge(background);
    AddLabel(background, pack.GetSizeString(subPack), SIZE_LETTERING);
    knLabel* progress = AddLabel(background, pack.ComputeTextProgression(save, subPack), PROGRESS_LETTERING);
    // Sub-packs must be added in ascending order from 0, because the getters use the sub-pack's
    // number as the index, and the constructor takes the last entry for the one just added.
    _sub_packs.push_back({button, background, progress, std::move(bars)});
}

PackNode::Bars PackNode::_AddSubPackBars(Node* background, int completed) {
    constexpr const char* PICTURE = "subpack_progress_bg.png";

    const Progress progress = Progress::Of(completed, Pack::SUB_PACK_SIZE);
    Bars bars{_CreateProgressBar("left_sp", PICTURE, progress.left_color, progress.percent)};
    // A percentage of FULL means that nothing or everything is completed, and the left bar then
    // covers the picture alone.
    if (progress.percent != Progress::FULL) {
        bars.push_back(_CreateProgressBar("right_sp", PICTURE, PROGRESS_HEADER_DARK_BLUE, progress.percent));
        bars.back()->setReversed(true);
    }
    for (ProgressTimer* bar : bars)
        knScenix::PlaceAtCenter(background, bar);
    return bars;
}

Sprite* PackNode::_AddSelectionFrame(Node* background, const char* picture) {
    Sprite* frame = Sprite::createWithSpriteFrameName(picture);
    knScenix::PlaceAtCenter(background, frame);
    _BlinkSubPackSelection(frame);
    return frame;
}

void PackNode::_BlinkSubPackSelection(Sprite* sprite) {
    // The frame fades between opacity 100 and opaque, so it never vanishes entirely, and it rises
    // faster than it falls.
    sprite->runAction(knScenix::CreateBlinkAction(knTweenType::SineInOut, BLINK_RISE_TIME, BLINK_FALL_TIME,
                                                  BLINK_HOLD_TIME, 0, BLINK_LOW_OPACITY, OPAQUE, /*recursive=*/false));
}

void PackNode::_AddMarker() {
    const SubPack& last = _sub_packs.back();
    _marker = _AddSelectionFrame(last.background, "subpack_selection_yellow.png");
    _marker->setName("page_marker");
    _marker_base_x = _marker->getPosition().x;
    // A single sub-pack has no neighbour to measure from. The spacing then stays 0 and the marker
    // does not move.
    if (_sub_packs.size() > 1) {
        const SubPack& previous = _sub_packs[_sub_packs.size() - 2];
        // Dividing by the scale converts the distance to the units of the marker's parent: buttons
        // 100 apart on the card are 80 apart for the marker.
        _marker_spacing = (last.button->getPosition().x - previous.button->getPosition().x) / BUTTON_SCALE;
    }
    // The callback is enabled only here, once the marker exists and the constructor has checked
    // the scroller, so onFrame uses both without a test.
    setFrameCallbackEnabled(true);
}

void PackNode::onFrame(float /*dt*/) {
    // Step 0 is the last page, where the marker rests on its own button, and higher steps move it
    // to the left. The step is fractional during a swipe: with a spacing of 80, step 1.5 puts the
    // marker 120 to the left, midway between two buttons. While the scroller is disabled, the
    // marker stays where it was.
    if (_scroller->GetState() != knSwipeState::Disabled)
        _marker->setPositionX(_marker_base_x - _marker_spacing * _scroller->GetCurrentStepAsFloat());
}

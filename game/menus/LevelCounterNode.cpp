/*
 * Shows the total of completed levels on a button and, on a tap, a popup with the totals by grid
 * size. The constructor reads the total from the save once, so a node that is already on screen
 * keeps its number. Popup joins a classic and a daily section made by _GenString, then lets
 * ShrinkTextToFit choose a font scale, both at once and on later resolution changes.
 */
#include "game/menus/LevelCounterNode.h"

#include "engine/scene/Sprite.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"

using namespace engine;

namespace {

// As fractions of the button.
constexpr Vec2 ICON_PLACE{0.25f, 0.5f};
constexpr Vec2 LABEL_PLACE{0.9f, 0.5f};

constexpr int POPUP_LAYER = 3;
constexpr int NB_GRID_SIZES = 50;

/// What the popup needs under its text: the button and a gap.
constexpr float LINES_UNDER_TEXT = 2.5f;
/// In heights of the screen; the rest is the popup's padding and a margin around it.
constexpr float MAX_CONTENT_HEIGHT = 0.9f;
constexpr float SHRINK_STEP = 0.95f;

std::string _GenString(const char* titleId, bool daily) {
    const knLoc& loc = *knLoc::Get;
    const auto count = [daily](int size) { return SaveData::Main->GetNbCompletedLevels(daily, size); };
    const auto highlight = [&loc](int number) { return loc.ParseLoc(knFormat("<hl1>%d</hl1>", number)); };

    std::string text =
        loc.GetText(titleId) + "\n" + loc.Format("levelscompleted", {highlight(count(SaveData::ALL_SIZES))});
    // Sizes 0 to 49 are tried, and one without a completed level gets no line.
    for (int size = 0; size < NB_GRID_SIZES; ++size) {
        if (count(size) > 0)
            text += "\n" + Packs::SizeStringFromLevelSize(size, size) + ": " + highlight(count(size));
    }
    return text;
}

/// The text has a line for every grid size played, which can be more than the screen holds.
void ShrinkTextToFit(knUIPopupParams& params) {
    const Size screen = knGraphics::Get->GetSafeSize();
    const float textWidth = screen.width * (knGraphics::Get->IsLandscape() ? params.vp_inner_width_landscape
                                                                           : params.vp_inner_width_portrait);
    // This label only measures the text and is not added to the scene.
    knLabel* label = knLabel::create(params.text);
    const float lineHeight = label->getContentSize().height / static_cast<float>(label->getLineCount());
    // The label is measured unscaled, so the available width is divided by the scale and the
    // height multiplied by it. A smaller scale also leaves room for longer lines, which can lower
    // the line count, so each try wraps the text again.
    const auto contentHeight = [&] {
        const float scale = knUIPopup::ScaleDependingOnFontAndAspectRatio(params.font_scale);
        label->setMaxLineWidth(textWidth / scale);
        return (label->getContentSize().height + LINES_UNDER_TEXT * lineHeight) * scale;
    };

    // Starting again from 1 lets the text grow back after a change to a larger screen. For
    // example, if the scale is used as it is and no line wraps, 20 lines of 40 need 900 with the
    // button; on a screen 800 high the limit is 720, which is met after five steps, at about 0.77.
    params.font_scale = 1;
    while (contentHeight() > MAX_CONTENT_HEIGHT * screen.height)
        params.font_scale *= SHRINK_STEP;
}

} // namespace

LevelCounterNode::LevelCounterNode()
    : knUILayoutableNode("LevelCounterNode"), _menu(knUI::CreateMenu(this, getName())) {
    MenuItemSprite* button = knUI::CreateButton(_menu, "levels_completed_bg.png", [] { Popup()->Open(); });
    button->setName("counter_button");
    _button = button;

    Node* face = button->getNormalImage();
    knScenix::PlaceRelative(face, Sprite::createWithSpriteFrameName("levels_completed_icon.png"), ICON_PLACE);

    knLabel* label = knLabel::create(std::to_string(SaveData::Main->GetNbCompletedLevels()));
    // A longer number grows to the left, towards the icon, while its right end stays in place.
    label->setAnchorPoint(CENTER_RIGHT);
    knScenix::PlaceRelative(face, label, LABEL_PLACE);
}

knUIPopup* LevelCounterNode::Popup() {
    knUIPopup* popup = knUIPopup::Create("LevelCounter");
    knUIPopupParams& params = popup->params;
    params.text = _GenString("classic_packs", false) + "\n\n" + _GenString("daily_packs", true);
    params.buttons = knUIPopupButtons::Ok;
    params.tap_outside_closes = true;
    params.layer = POPUP_LAYER;
    params.on_resolution_change = [popup] { ShrinkTextToFit(popup->params); };
    // The text has to be set before this call, which measures it.
    ShrinkTextToFit(params);
    return popup;
}

void LevelCounterNode::SetBL(int layer) {
    _menu->SetInputLayer(layer);
}

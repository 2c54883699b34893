/*
 * Builds a popup with one toggle and its label, and flips `rc_correct_with_mercury_only` when the
 * toggle's message arrives. The popup keeps no copy of the setting: `_RefreshButtons` looks up the
 * open popup, walks down to the toggle by name and chooses its picture from the save data.
 * `OpenPopup` therefore refreshes only after opening, since before that the lookup would find
 * nothing.
 */
#include "game/menus/AutoHintsUI.h"

#include "engine/scene/Sprite.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/SaveData.h"

using namespace engine;

namespace {

constexpr const char* POPUP_NAME = "auto_hints_popup";
constexpr const char* MENU_NAME = "menu";
constexpr const char* TOGGLE_NAME = "autosetrc";

// In sizes of the toggle.
constexpr Vec2 TOGGLE_PLACE{-3.6f, 2};
constexpr Vec2 LABEL_PLACE{-3, 2};
constexpr float LABEL_WIDTH = 7;

constexpr float LABEL_SCALE = 0.7f;

} // namespace

knUIPopup* AutoHintsUI::Popup() {
    Node* content = Node::create();
    knUIPopup* popup = knUIPopup::Create(POPUP_NAME);
    popup->params.tap_outside_closes = true;
    popup->params.buttons = knUIPopupButtons::OkNoUIMessage;
    popup->params.additional_node = content;

    knUILayoutableMenu* menu = knUI::CreateMenu(content, MENU_NAME);
    menu->SetInputLayer(popup->params.layer);
    // Starts with the "on" picture whatever the setting is; `_RefreshButtons` puts in the right
    // one.
    Node* toggle = knUI::CreateButton(menu, "button_on.png", "settings:autohints:autosetrc", knUIType::Normal);
    toggle->setName(TOGGLE_NAME);
    const Size unit = toggle->getContentSize();
    toggle->setPosition(unit.at(TOGGLE_PLACE));

    knLabel* label = knLabel::create(knLoc::Get->GetText("autosetrc"));
    label->setScale(LABEL_SCALE);
    label->setAnchorPoint(CENTER_LEFT);
    // The limit applies before scaling, hence the division: 7 / 0.7 gives 10 toggle widths, which
    // appear as 7 on the screen.
    label->setMaxLineWidth(LABEL_WIDTH * unit.width / LABEL_SCALE);
    label->setPosition(unit.at(LABEL_PLACE));
    content->addChild(label);
    return popup;
}

void AutoHintsUI::OpenPopup() {
    Popup()->Open();
    _RefreshButtons();
}

void AutoHintsUI::_RefreshButtons() {
    const knUIPopup* popup = knUIPopup::FindOpenedPopupByName(POPUP_NAME);
    if (!popup)
        return;
    Node* toggle = popup->params.additional_node->getChildByName(MENU_NAME)->getChildByName(TOGGLE_NAME);
    static_cast<MenuItemSprite*>(toggle)->setNormalImage(Sprite::createWithSpriteFrameName(
        SaveData::Main->rc_correct_with_mercury_only ? "button_on.png" : "button_off.png"));
}

bool AutoHintsUI::UICallback(const std::string& message) {
    if (message != "autosetrc")
        return false;
    // A reference, so the flip changes the save data itself and `_RefreshButtons` then reads the
    // new value.
    bool& automatic = SaveData::Main->rc_correct_with_mercury_only;
    automatic = !automatic;
    GMMainMenu::AddUIEvent(automatic ? "autosetrc_on" : "autosetrc_off");
    _RefreshButtons();
    return true;
}

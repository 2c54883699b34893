/*
 * Builds a popup of language buttons and acts on the one that is tapped. Popup fills a content
 * node through _FillAdditionalNode, which runs again when the resolution changes. A tap goes to
 * _LanguageSelected, which writes a new choice to the save and opens a confirmation on a higher
 * layer. The Ok of either popup arrives in UICallback as the popup's id followed by ":ok", so the
 * ids given to Create and the strings compared there must change together.
 */
#include "game/menus/LanguageSelection.h"

#include "framework/core/knGame.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableNode.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/SaveData.h"
#include "game/play/Landscape.h"

using namespace engine;

namespace {

constexpr int POPUP_LAYER = 1;
constexpr int CONFIRMATION_LAYER = 2;

constexpr std::size_t PORTRAIT_COLUMNS = 2;
constexpr std::size_t LANDSCAPE_COLUMNS = 3;
constexpr float HEIGHT_IN_LINES = 12;

// In sizes of a button's picture before it is stretched.
constexpr float TEXT_WIDTH = 2;
constexpr float ROW_SPACING = 0.1f;
constexpr float COLUMN_PITCH = 2.4f;

} // namespace

knUIPopup* LanguageSelection::Popup() {
    knUILayoutableNode* content = knUILayoutableNode::create("language_selection_inner");
    _FillAdditionalNode(content);

    knUIPopup* popup = knUIPopup::Create("language_selection");
    knUIPopupParams& params = popup->params;
    params.text = knLoc::Get->GetText("language");
    params.buttons = knUIPopupButtons::Ok;
    params.layer = POPUP_LAYER;
    params.additional_node = content;
    params.additional_node_height = HEIGHT_IN_LINES;
    params.tap_outside_closes = true;
    params.back_closes = true;
    // The number of columns depends on the orientation, so the buttons are built anew inside the
    // node that the popup already holds.
    params.on_resolution_change = [content] { _FillAdditionalNode(content); };
    Landscape::KeepTextSmall(popup);
    return popup;
}

void LanguageSelection::_FillAdditionalNode(knUILayoutableNode* node) {
    node->removeAllChildren();
    std::vector<knUILayoutableMenu*> columns(knGraphics::Get->IsLandscape() ? LANDSCAPE_COLUMNS : PORTRAIT_COLUMNS);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i] = knUI::CreateMenu(node, "lang_menu_right" + std::to_string(i));
        columns[i]->SetInputLayer(POPUP_LAYER);
    }

    Size picture;
    // Buttons are dealt out in turn, so the languages read row by row: with two columns, languages
    // 0, 2 and 4 go to the first and 1, 3 and 5 to the second.
    for (std::size_t index = 0; const knLanguage language : knLoc::GetLanguages()) {
        const std::string nameId = "language_name_" + knLoc::GetLanguageAsString(language);
        knMenuItemSprite* button = knUIPopup::CreateButton(
            columns[index++ % columns.size()], knLoc::Get->GetText(nameId), [language] { _LanguageSelected(language); },
            language == knLoc::Get->GetLanguage() ? knUIPopupBtnType::Red : knUIPopupBtnType::Green);
        button->setName(nameId);
        picture = button->getNormalImage()->getContentSize();
        knUIPopup::AutoLayoutButton(button, TEXT_WIDTH * picture.width);
    }

    for (knUILayoutableMenu* column : columns)
        column->AlignVertically(ROW_SPACING * picture.height, knUIPosition::Middle, knUIPosition::Middle);
    // A menu has no width, so the spacing is all of the pitch.
    node->AlignHorizontally(COLUMN_PITCH * picture.width);
}

void LanguageSelection::_LanguageSelected(knLanguage language) {
    SaveData& save = *SaveData::Main;
    // This compares with the saved choice, not with the language in use, so a player who has
    // picked another one can still go back before the restart.
    if (save.language == static_cast<int>(language))
        return;
    save.language = static_cast<int>(language);
    save.SaveGame();

    knUIPopup* popup = knUIPopup::Create("language_changed");
    popup->params.text = knLoc::Get->GetText("game_restart");
    popup->params.layer = CONFIRMATION_LAYER;
    popup->params.buttons = knUIPopupButtons::Ok;
    popup->Open();
}

bool LanguageSelection::UICallback(const std::string& message) {
    if (message == "language_changed:ok") {
        knGame::Get->Quit();
        return true;
    }
    // The selection's own Ok counts as handled although nothing remains to be done for it.
    return message == "language_selection:ok";
}

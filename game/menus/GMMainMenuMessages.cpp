/*
 * Turns UI messages into actions of the menu. Messages with a known prefix go to the settings, the
 * cloud popup or the language selection, and the rest are matched here by their whole text. A true
 * result means that the message was handled. Changes of setting share one path that saves,
 * refreshes the icons and reports to the analytics.
 */
#include "framework/core/knGame.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/menus/LanguageSelection.h"
#include "game/menus/Settings.h"
#include "game/model/Pack.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"

bool GMMainMenu::UICallback(const std::string& message) {
    // The settings receive the action with the prefix cut off, while the other two handlers get
    // the whole message.
    if (message.starts_with(Settings::MESSAGE_PREFIX))
        return _OnSettingsMessage(message.substr(Settings::MESSAGE_PREFIX.size()));
    if (message.starts_with(CloudAchUI::MESSAGE_PREFIX))
        return _cloud_ui.UICallback(message);
    if (message.starts_with(LanguageSelection::MESSAGE_PREFIX))
        return LanguageSelection::UICallback(message);

    if (message == knUI::BACK_MESSAGE)
        _OnBackKey();
    else if (message == "back_from_ls")
        _BackFromLevelSelection();
    else if (message == "play")
        _Play();
    else
        return false;
    return true;
}

bool GMMainMenu::_OnSettingsMessage(const std::string& action) {
    SaveData& save = *SaveData::Main;
    if (action == "sound") {
        save.ToggleSound();
        // The flag is read after the toggle, so the analytics name the new state.
        _OnSettingToggled(save.sound ? "settings_sound_on" : "settings_sound_off");
    } else if (action == "contrast") {
        save.high_contrast = !save.high_contrast;
        _OnSettingToggled(save.high_contrast ? "contrast_on" : "contrast_off");
    } else if (action == "lefthanded") {
        save.left_handed = !save.left_handed;
        _OnSettingToggled(save.left_handed ? "lefthanded_on" : "righthanded_on");
    } else if (action == "opencs") {
        _cloud_ui.Show();
        AddUIEvent("cloudsave_open");
    } else if (action == "openlang") {
        LanguageSelection::Popup()->Open();
        AddUIEvent("lang_open");
    } else {
        // Actions not known here are left to the settings node, whose answer becomes the result.
        return _settings->UICallback(action);
    }
    return true;
}

// Call it after the flag has changed, since the save and the icons are meant to show the new
// value. It needs the settings node, which exists once the main layouts are set.
void GMMainMenu::_OnSettingToggled(const char* analyticsAction) {
    SaveData::Main->SaveGame();
    _settings->SetIcons();
    AddUIEvent(analyticsAction);
}

void GMMainMenu::_OnBackKey() {
    if (_screen == Screen::LevelSelection)
        _BackFromLevelSelection();
    else if (knGame::CanQuit() && knButtonLayerSelector::Get->GetCurrentLayer() == knButtonLayerSelector::BASE_LAYER)
        knUI::ShowQuitPopup();
}

void GMMainMenu::_BackFromLevelSelection() {
    // The pack decides which list comes back: a daily pack leads to the daily list, and a classic
    // pack or none to the classic one.
    SetPackSelectionScreen(_relevent_pack && _relevent_pack->IsDaily());
    AddUIEvent("back_from_ls");
}

// When no level is left to offer, the classic list opens instead, so the button still leads
// somewhere.
void GMMainMenu::_Play() {
    if (const std::optional<PlayableLevel> next = _GetNextPlayableLevel(*SaveData::Main))
        GMGame::LoadGameWithLevel(next->pack->GetId(), next->level);
    else
        SetPackSelectionScreen(false);
}

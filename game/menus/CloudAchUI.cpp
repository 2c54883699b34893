/*
 * Shows the cloud save popup and runs connecting and disconnecting as a small state machine. A
 * press on either button only records the wanted state; `Update` then refreshes the buttons, shows
 * a pending error and lets `_UpdateState` call the service. Until the backend reports that it is
 * connected or disconnected, a waiting popup covers the main one. `_popup` and `_sub_popup` are
 * cleared by the close callbacks of the popups they point to, so null means that a new one can be
 * opened.
 */
#include "game/menus/CloudAchUI.h"

#include "framework/core/knLoc.h"
#include "framework/services/knAchievements.h"
#include "framework/services/knCloudSave.h"
#include "framework/services/knLeaderboards.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/SaveData.h"

using namespace engine;

namespace {

// The popup names also head the messages of their buttons: `UICallback` expects "caui_popup:ok"
// and "caui_error:ok", so a new name here has to be carried over there.
constexpr const char* POPUP_NAME = "caui_popup";
constexpr const char* ERROR_POPUP_NAME = "caui_error";
constexpr int POPUP_LAYER = 1;
// Above the main popup, so that waiting and error popups cover it.
constexpr int SUB_POPUP_LAYER = 2;

constexpr float LANDSCAPE_TEXT_WIDTH = 0.5f;
constexpr float LANDSCAPE_POPUP_WIDTH = 0.6f;

// Describes one button. `UICallback` compares with the same `message` that the button sends, so
// the text is written down only once.
struct Row {
    const char* text_id;
    const char* message;
    knUIPopupBtnType color;
    float y; ///< In heights of a button's picture.
};

constexpr Row CONNECT{"csconnect", "caui:connect", knUIPopupBtnType::Green, 0.6f};
// Shares the height of `CONNECT`, because `_RefreshButtons` shows at most one of the two.
constexpr Row DISCONNECT{"csdisconnect", "caui:disconnect", knUIPopupBtnType::Red, 0.6f};
// Each row lies 1.2 picture heights below the one before, from 0.6 to -0.6 and on to -3.0, which
// leaves a gap of 0.2 between pictures at full size.
constexpr Row SAVE{"csbuttontocloud", "caui:save", knUIPopupBtnType::Green, -0.6f};
constexpr Row ACHIEVEMENTS{"achievements", "caui:ach", knUIPopupBtnType::Green, -1.8f};
constexpr Row LEADERBOARDS{"leaderboards", "caui:lead", knUIPopupBtnType::Green, -3.0f};
constexpr float TEXT_WIDTH_IN_PICTURES = 3.3f;

knMenuItemSprite* AddButton(Node* menu, const Row& row) {
    knMenuItemSprite* button =
        knUIPopup::CreateButton(menu, knLoc::Get->GetText(row.text_id), row.message, row.color, knUIType::Normal);
    const Size picture = button->getNormalImage()->getContentSize();
    knUIPopup::AutoLayoutButton(button, TEXT_WIDTH_IN_PICTURES * picture.width);
    button->setPositionY(row.y * picture.height);
    return button;
}

} // namespace

bool CloudAchUI::IsActive() {
    return knCloudSave::Get->GetBackend() != nullptr;
}

// Builds the popup without opening it and hands its buttons back through the parameters. Null for
// one of the last two leaves that button out. `connectionButtons` gets connect first and
// disconnect second, and `_RefreshButtons` depends on this order.
knUIPopup* CloudAchUI::MainPopup(std::vector<knMenuItemSprite*>& connectionButtons, knMenuItemSprite*& saveButton,
                                 knMenuItemSprite** achievementsButton, knMenuItemSprite** leaderboardsButton) {
    Node* content = knScenix::Node("cs_popup_inner");
    knUILayoutableMenu* menu = knUI::CreateMenu(content, "caui");
    menu->SetInputLayer(POPUP_LAYER);
    connectionButtons = {AddButton(menu, CONNECT), AddButton(menu, DISCONNECT)};
    saveButton = AddButton(menu, SAVE);
    if (achievementsButton)
        *achievementsButton = AddButton(menu, ACHIEVEMENTS);
    if (leaderboardsButton)
        *leaderboardsButton = AddButton(menu, LEADERBOARDS);

    knUIPopup* popup = knUIPopup::Create(POPUP_NAME);
    knUIPopupParams& params = popup->params;
    if (IsActive())
        params.text = knLoc::Get->GetText(knCloudSave::Get->GetLocId());
    params.buttons = knUIPopupButtons::Ok;
    params.layer = POPUP_LAYER;
    params.additional_node = content;
    params.back_closes = true;
    params.vp_inner_width_landscape = LANDSCAPE_TEXT_WIDTH;
    params.vp_outer_width_landscape = LANDSCAPE_POPUP_WIDTH;
    return popup;
}

void CloudAchUI::Show() {
    if (_popup)
        knLog::Error("already a gpg popup?");
    // Drops an error from earlier, which `_ShowLastError` would otherwise bring up over the new
    // popup.
    knCloudSave::Get->SetLastError({});

    // Reset first, because `MainPopup` writes these only for services that exist; a pointer to a
    // button of the previous popup would otherwise remain.
    _achievements_button = _leaderboards_button = nullptr;
    _popup = MainPopup(_connection_buttons, _save_button, knAchievements::Get ? &_achievements_button : nullptr,
                       knLeaderboards::Get ? &_leaderboards_button : nullptr);
    _popup->params.on_close = [this, closing = _popup] {
        // If `_popup` already points to a newer popup, the closing of the older one must not clear
        // that pointer or the newer buttons.
        if (_popup == closing) {
            _popup = nullptr;
            _connection_buttons.clear();
        }
    };
    _popup->Open();
}

void CloudAchUI::Update(float /*dt*/) {
    // The steps below touch the popup's buttons and question the backend, so they need both.
    if (!_popup || !IsActive())
        return;
    const knCloudSaveInterface& backend = *knCloudSave::Get->GetBackend();
    if (_state != EState::None)
        _WaitForConnection(backend);
    _RefreshButtons(backend);
    _ShowLastError();
    // Comes last, so that a state requested by `_WaitForConnection` takes effect in the same
    // update.
    _UpdateState();
}

// Ends the wait as soon as the backend has settled either way. Until then it opens the waiting
// popup, unless a sub-popup is already up. That popup has no buttons and does not bear the error
// popup's name, by which `_UpdateState` knows that it may close it.
void CloudAchUI::_WaitForConnection(const knCloudSaveInterface& backend) {
    if (backend.IsConnected() || backend.IsDisconnected())
        _SetState(EState::None);
    else if (!_sub_popup)
        _OpenSub(knLoc::Get->GetText("PleaseWait"), knUIPopupButtons::None, POPUP_NAME);
}

void CloudAchUI::_RefreshButtons(const knCloudSaveInterface& backend) {
    const bool disconnected = backend.IsDisconnected();
    _connection_buttons.front()->setVisible(disconnected);
    // While the backend is neither connected nor disconnected, both connection buttons are hidden.
    _connection_buttons.back()->setVisible(!disconnected && backend.IsConnected() && backend.CanDisconnect());
    _save_button->setVisible(backend.IsConnected());
    if (_achievements_button)
        _achievements_button->setVisible(knAchievements::Get->IsConnected());
    if (_leaderboards_button)
        _leaderboards_button->setVisible(knLeaderboards::Get->IsConnected());

    // Saving takes precedence when the backend reports saving and loading at once.
    const char* textId = backend.IsSaving() ? "PleaseWait" : backend.IsLoading() ? "loading" : SAVE.text_id;
    _SetSaveButtonLabel(knLoc::Get->GetText(textId));
}

void CloudAchUI::_SetSaveButtonLabel(const std::string& text) {
    auto* label = static_cast<knLabel*>(_save_button->getChildByTag(knUIPopup::BUTTON_LABEL_TAG));
    // This runs at each update, so the label is touched only when its text really changes.
    if (label && label->GetRawString() != text)
        label->setString(text);
}

void CloudAchUI::_ShowLastError() {
    const std::string error = knCloudSave::Get->GetLastError();
    // While another sub-popup is open the error stays stored, and a later update shows it.
    if (error.empty() || _sub_popup)
        return;
    // Cleared as it is shown, so that the same error does not open again after the player closes
    // it.
    knCloudSave::Get->SetLastError({});
    _OpenSub(error, knUIPopupButtons::Ok, ERROR_POPUP_NAME);
}

const char* CloudAchUI::_StateToStr(EState state) {
    switch (state) {
    case EState::None:
        return "NONE";
    case EState::Connecting:
        return "CONNECTING";
    case EState::Disconnecting:
        return "DISCONNECTING";
    }
    return "UNKNOWN";
}

// Allows only the way from `None` into a waiting state and back. Going straight from `Connecting`
// to `Disconnecting`, or from a state to itself, counts as invalid.
bool CloudAchUI::_StateTransitionValid(EState from, EState to) {
    const auto waits = [](EState state) { return state == EState::Connecting || state == EState::Disconnecting; };
    return (from == EState::None && waits(to)) || (waits(from) && to == EState::None);
}

// Records the wanted state and leaves the call to the service to `_UpdateState`. Of two requests
// before the next update, the later one counts.
void CloudAchUI::_SetState(EState state) {
    _next_state = state;
    if (!_StateTransitionValid(_state, state))
        knLog::Error("CloudAchUI invalid state transition: %s -> %s", _StateToStr(_state), _StateToStr(state));
}

void CloudAchUI::_UpdateState() {
    if (_next_state == _state)
        return;

    // An error that came with the answer, before there was any wait to cover, stays until the player has read it.
    if (_state == EState::Connecting || _state == EState::Disconnecting) {
        if (_sub_popup && _sub_popup->params.name != ERROR_POPUP_NAME)
            _CloseSub();
    } else if (_state != EState::None) {
        knLog::Error("Unsupported state end (%s)", _StateToStr(_state));
    }

    // The old state is wound up before this point, so its waiting popup is told to close before a
    // new request starts.
    if (_next_state == EState::Connecting)
        knCloudSave::Get->Connect();
    else if (_next_state == EState::Disconnecting)
        knCloudSave::Get->Disconnect();
    else if (_next_state != EState::None)
        knLog::Error("Unsupported state start (%s)", _StateToStr(_next_state));
    _state = _next_state;
}

void CloudAchUI::_OpenSub(const std::string& text, const knUIPopupButtons::List& buttons, const std::string& name) {
    _sub_popup = knUIPopup::Create(name);
    knUIPopupParams& params = _sub_popup->params;
    params.text = text;
    params.buttons = buttons;
    // The buttons do not close a sub-popup by themselves: "ok" on an error goes through
    // `UICallback` to `_CloseSub`, and the waiting popup goes when the wait ends.
    params.close_on_button = false;
    params.layer = SUB_POPUP_LAYER;
    // Clears the pointer whichever way the popup was closed, which lets the next wait or error
    // open its own.
    params.on_close = [this] { _sub_popup = nullptr; };
    _sub_popup->Open();
}

void CloudAchUI::_CloseSub() {
    if (_sub_popup)
        _sub_popup->Close();
}

// Returns false for a message that belongs to none of these buttons, and true once one has been
// dealt with.
bool CloudAchUI::UICallback(const std::string& message) {
    if (message == CONNECT.message) {
        _SetState(EState::Connecting);
        _AddUIEvent("connect");
    } else if (message == DISCONNECT.message) {
        _SetState(EState::Disconnecting);
        _AddUIEvent("disconnect");
    } else if (message == SAVE.message) {
        SaveData::Main->SaveGame();
        _AddUIEvent("save");
    } else if (message == ACHIEVEMENTS.message) {
        if (knAchievements::Get)
            knAchievements::Get->OpenUI();
    } else if (message == LEADERBOARDS.message) {
        knLeaderboards::Get->OpenUI();
    } else if (message == "caui_error:ok") {
        _CloseSub();
        _AddUIEvent("error_ok");
    } else if (message == "caui_popup:ok") {
        // Only reports the press; the pointers are cleared by the `on_close` set in `Show`.
        _AddUIEvent("close");
    } else {
        return false;
    }
    return true;
}

void CloudAchUI::_AddUIEvent(const std::string& action) {
    GMMainMenu::AddUIEvent("cloudsaveui_" + action);
}

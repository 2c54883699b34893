#pragma once

#include "framework/ui/knUIPopupButtons.h"

#include <string>
#include <vector>

class knCloudSaveInterface;
class knMenuItemSprite;
class knUIPopup;

/// The popup in which the player connects to the cloud, saves to it, and opens the achievements and leaderboards. A
/// second popup covers it during a wait or shows an error. The backend is watched only while the popup is open.
class CloudAchUI {
public:
    enum class EState { None = 0, Connecting = 1, Disconnecting = 2 };

    /// Heads all of its UI messages.
    static constexpr const char* MESSAGE_PREFIX = "caui";

    /// Not opened. `connectionButtons` receives the one that connects, then the one that disconnects. A null
    /// `achievementsButton` or `leaderboardsButton` leaves that button out.
    static knUIPopup* MainPopup(std::vector<knMenuItemSprite*>& connectionButtons, knMenuItemSprite*& saveButton,
                                knMenuItemSprite** achievementsButton, knMenuItemSprite** leaderboardsButton);

    void Show();
    void Update(float dt);
    bool UICallback(const std::string& message);

    /// Whether there is a backend to manage.
    static bool IsActive();

private:
    static const char* _StateToStr(EState state);
    static bool _StateTransitionValid(EState from, EState to);
    void _SetState(EState state);
    void _UpdateState();

    void _WaitForConnection(const knCloudSaveInterface& backend);
    void _RefreshButtons(const knCloudSaveInterface& backend);
    void _SetSaveButtonLabel(const std::string& text);
    void _ShowLastError();

    void _OpenSub(const std::string& text, const knUIPopupButtons::List& buttons, const std::string& name);
    void _CloseSub();
    static void _AddUIEvent(const std::string& action);

    EState _state = EState::None;
    EState _next_state = EState::None;

    // Each popup is forgotten as it begins to close; the buttons are the main popup's.
    knUIPopup* _popup = nullptr;
    knUIPopup* _sub_popup = nullptr;
    std::vector<knMenuItemSprite*> _connection_buttons;
    knMenuItemSprite* _save_button = nullptr;
    knMenuItemSprite* _achievements_button = nullptr;
    knMenuItemSprite* _leaderboards_button = nullptr;
};

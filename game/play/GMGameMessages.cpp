/*
 * Answers the messages of buttons and popups, the back key among them. UICallback passes a message
 * on to the part that owns it or acts on it here, and returns false for one it doesn't know. The
 * handlers work straight on the grid, the bookmark, the undo steps and the statistics, and several
 * of them do nothing once the grid is solved. Sharing a picture and building the waiting popup
 * stand apart from that flow.
 */
#include "engine/scene/ProgressTimer.h"
#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"
#include "framework/services/knShare.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/AddCounts.h"
#include "game/model/SaveData.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"

using namespace engine;

namespace {

// Above the sub-menu, from which it is asked.
constexpr int RETRY_QUESTION_LAYER = 2;
constexpr float COVER_TIMER_HEIGHT_IN_LINES = 5;

// The name serves twice: a win finds the open question by it, and the answers reach UICallback as
// "retry:yes" and "retry:no".
void AskWhetherToRetry(const char* name) {
    knUIPopup* popup = knUIPopup::Create(name);
    popup->params.text = knLoc::Get->GetText("retryask");
    popup->params.buttons = knUIPopupButtons::YesNo;
    popup->params.layer = RETRY_QUESTION_LAYER;
    popup->Open();
}

} // namespace

bool GMGame::UICallback(const std::string& message) {
    // Split at the first colon, "submenu:retry" gives the owner "submenu" and the action "retry".
    // "retry:yes" and "eol:next" have owners not listed here, so they fall through and are
    // compared whole below; "submenu" without a colon toggles the menu.
    if (const std::size_t colon = message.find(':'); colon != std::string::npos) {
        const std::string owner = message.substr(0, colon);
        const std::string action = message.substr(colon + 1);
        if (owner == "submenu")
            return _OnSubMenuMessage(action);
        if (owner == "tutorial")
            return _tutorial.UICallback(action);
        if (owner == "rateus")
            return _rate_us.UICallback(action);
        if (owner == "zoom")
            return _zoom_popup.UICallback(action);
        if (owner == "hint")
            return _hint.UICallback(action);
    }

    if (message == knUI::BACK_MESSAGE) {
        _OnBackKey();
    } else if (message == "submenu") {
        _menu.ToggleSubMenu();
    } else if (message == "undo") {
        _OnUndoButton();
    } else if (message == "hint") {
        _OnHintButton();
    } else if (message == "retry:yes") {
        _Retry();
        AddUIEvent("retry_yes");
    } else if (message == "retry:no") {
        AddUIEvent("retry_no");
    } else if (message == "eol:next") {
        GoToNextLevel();
        AddUIEvent("eol_next");
    } else if (message == "eol:back_to_menu") {
        _LeaveGame();
    } else if (message == "share") {
        _Share();
        AddUIEvent("share");
    } else {
        return false;
    }
    return true;
}

bool GMGame::_OnSubMenuMessage(const std::string& action) {
    // The branch for a solved grid has to stay ahead of those for retry and load_level_state.
    // Though empty, it ends in true, so the message counts as handled.
    if (action == "back_to_menu") {
        _LeaveGame();
    } else if ((action == "retry" || action == "load_level_state") && _IsSolved()) {
        // The win is recorded and its popup shows the grid that won it.
    } else if (action == "retry") {
        AskWhetherToRetry(RETRY_QUESTION);
        AddUIEvent("retry_ask");
    } else if (action == "sound") {
        SaveData::Main->ToggleSound();
        AddUIEvent(SaveData::Main->sound ? "sound_ingame_on" : "sound_ingame_off");
        SaveData::Main->SaveGame();
        _menu.UpdateSoundIcon();
    } else if (action == "save_level_state") {
        _bookmark = _grid;
        _menu.CloseSubMenu();
        AddUIEvent("save_level_state");
    } else if (action == "load_level_state") {
        _ReturnToBookmark();
    } else {
        return false;
    }
    return true;
}

void GMGame::_OnBackKey() {
    // On the base layer the key opens the sub-menu, or asks about quitting in an instant game.
    // Above it the key closes the sub-menu or else leaves a finished level; in other cases it does
    // nothing here.
    if (knButtonLayerSelector::Get->GetCurrentLayer() == knButtonLayerSelector::BASE_LAYER) {
        if (knGame::_googleplay_instant)
            knUI::ShowQuitPopup();
        else
            _menu.OpenSubMenu();
    } else if (_menu.IsSubMenuOpen()) {
        _menu.CloseSubMenu();
    } else if (_state == GameState::EndOfLevel) {
        _LeaveGame();
    }
}

void GMGame::_OnUndoButton() {
    if (_menu.IsSubMenuOpen() || _IsSolved())
        return;
    AddUIEvent("undo");
    // The click is reported either way, but enters the statistics just when Clicked returns true.
    if (_undo.Clicked(_grid, _board.get()))
        _stats.undos = AddCounts(_stats.undos, 1);
}

void GMGame::_OnHintButton() {
    if (_menu.IsSubMenuOpen() || _IsSolved())
        return;
    if (_hint.Clicked())
        _stats.hints = AddCounts(_stats.hints, 1);
    AddUIEvent("hint");
}

void GMGame::_ReturnToBookmark() {
    if (!_bookmark.HasAtLeastOneCellSet())
        return;
    _grid = _bookmark;
    _board->SetLevelState(_grid);
    // The recorded steps belong to the grid that was just replaced.
    _undo.Reset();
    _menu.CloseSubMenu();
    AddUIEvent("load_level_state");
}

void GMGame::_Retry() {
    if (!_level)
        return;
    // Empties the bookmark and the statistics along with the grid. It comes before StartAnimation,
    // so that the animation plays on an empty board that is back in its place.
    _ResetLevelState();
    _board->ResetPosition();
    _AddLevelEvent(knAnalytics::PEType::Fail);
    _SetState(GameState::StartAnimation);
    _menu.CloseSubMenu();
}

void GMGame::_Share() {
    // The picture is of the board, not of the popup in front of it.
    _menu.SetState(InGameMenu::State::Full, false, 0);
    knUIPopup* popup = knUIPopup::FindTopMostPopup();
    // The popup is hidden just for the call, which relies on Share taking its picture of the scene
    // before it returns.
    if (popup)
        popup->SetVisible(false);
    knShare::Get->Share(knGame::Get->GetGameNameLocalized() + ". " + knGenerics::ShareURL(), knGame::Get->GetScene());
    if (popup)
        popup->SetVisible(true);
}

void GMGame::_CHEAT(Cheat kind) {
    if (kind == Cheat::MakeRatingDue)
        _rate_us.DEBUG_MakeDue();
}

void GMGame::AddUIEvent(const std::string& action) {
    knAnalytics::Get->AddEvent(knAnalytics::EventUI, knAnalytics::ParamAction, action);
}

knUIPopup* GMGame::InterstitialCoverPopup(ProgressTimer** timer) {
    ProgressTimer* progress =
        ProgressTimer::create(Sprite::createWithSpriteFrameName("ad_on.png"), ProgressTimer::Type::Radial);
    progress->setName("progress interstitial");
    // The caller gets a plain pointer to a node in the popup's tree, to use while the popup keeps
    // it.
    if (timer)
        *timer = progress;

    knUIPopup* popup = knUIPopup::Create("interstitial cover");
    popup->params.text = knLoc::Get->GetText("PleaseWait");
    popup->params.additional_node = knScenix::Node("interstitial ad_node");
    popup->params.additional_node->addChild(progress);
    popup->params.additional_node_height = COVER_TIMER_HEIGHT_IN_LINES;
    return popup;
}

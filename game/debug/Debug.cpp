/*
 * Adds two pages to the developer overlay and draws them with ImGui, where a button's action runs
 * in the same call that draws it. The level page copies the solution of the level being played and
 * hands it to the play screen. The other page shifts the day offset of the daily packs and
 * switches between the popup test mode and the main menu. The game mode is looked up at each
 * drawing, so no pointer to it is kept.
 */
#include "game/debug/Debug.h"

#include "framework/core/knGame.h"
#include "framework/debug/knDebug.h"
#include "game/debug/TestknUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/GameModeId.h"
#include "game/model/Packs.h"
#include "game/play/GMGame.h"

#include <imgui.h>

namespace {

constexpr const char* PAGE_GROUP = "Game";
constexpr engine::Size PAGE_SIZE{560, 130};

void ShowPopupTestSwitch() {
    knGameMode* mode = knGame::Get->GetGameMode();
    if (dynamic_cast<TestknUIPopup*>(mode)) {
        if (ImGui::Button("Leave popup test mode"))
            knGame::Get->SetGameModeId(GAME_MODE_MAIN_MENU);
        return;
    }
    // Without a current mode the button is greyed out, and the test of `mode` keeps the calls
    // below from dereferencing null.
    ImGui::BeginDisabled(!mode);
    if (ImGui::Button("Enter popup test mode") && mode) {
        // Has the play screen store the level that is being played.
        mode->OnEnterBackground();
        knGame::Get->SetUnnumberedGameMode(engine::make<TestknUIPopup>);
    }
    ImGui::EndDisabled();
}

} // namespace

Debug::Debug() : _level(level_def) {}

void Debug::Install() {
    knManager::Install();
    knDebug::Get->AddDebug(
        "Level", [this] { _ShowLevelPage(); }, PAGE_GROUP, true, PAGE_SIZE);
    knDebug::Get->AddDebug("MiscUI", _ShowMiscPage, PAGE_GROUP, true, PAGE_SIZE);
}

void Debug::_ShowLevelPage() {
    if (!GMGame::Get) {
        ImGui::TextUnformatted("Must be in game");
        return;
    }
    const auto completeButton = [this](const char* label, bool whole) {
        if (!ImGui::Button(label))
            return;
        // Set before the call, because `_PrepareEOLOrCompletePack` reads the flag to decide
        // whether one cell stays open.
        _complete_whole_level = whole;
        _PrepareEOLOrCompletePack();
    };
    ImGui::Checkbox("Force Interstitial (not implemented)", &_force_interstitial);
    completeButton("Complete Level (Correct)", true);
    ImGui::Separator();
    completeButton("Complete Level (Except one cell)", false);
}

void Debug::_ShowMiscPage() {
    if (ImGui::Button("Increment additional days"))
        ++_DBG_additional_days;
    ImGui::SameLine();
    if (ImGui::Button("Decrement additional days"))
        --_DBG_additional_days;
    const std::string offset = knFormat("Additional days: %d", _DBG_additional_days);
    ImGui::SameLine();
    // The cursor already stands behind the two buttons, so this compares the text with the rest of
    // their row.
    if (ImGui::CalcTextSize(offset.c_str()).x > ImGui::GetContentRegionAvail().x)
        ImGui::NewLine();
    ImGui::TextUnformatted(offset.c_str());

    ImGui::BeginDisabled(!GMMainMenu::Get);
    if (ImGui::Button("Refresh Daily pack nodes if needed")) {
        Packs::Get->ResetDaily();
        knGame::Get->SetGameModeId(GAME_MODE_MAIN_MENU);
    }
    ImGui::EndDisabled();

    ImGui::Separator();
    ShowPopupTestSwitch();
}

void Debug::_PrepareEOLOrCompletePack() {
    const Level* level = GMGame::Get ? GMGame::Get->GetLevel() : nullptr;
    if (!level || level->solution.Cells().empty())
        return;
    LevelState state;
    level->solution.CloneTo(state);
    // Changes only the copy, so the level's own solution keeps its corner cell.
    if (!_complete_whole_level)
        state.At({0, 0}) = CellState::Unset;
    GMGame::Get->_DEBUG_UpdateLevelState(state);
}

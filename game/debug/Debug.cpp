#include "game/debug/Debug.h"

#include "framework/core/knGame.h"
#include "framework/debug/knDebug.h"
#include "game/model/GameModeId.h"
#include "game/model/Packs.h"
#include "game/play/GMGame.h"

#include <imgui.h>

namespace {

constexpr const char* PAGE_GROUP = "Game";

} // namespace

Debug::Debug() : _level(level_def) {}

void Debug::Install() {
    knManager::Install();
    knDebug::Get->AddDebug(
        "Level", [this] { _ShowLevelPage(); }, PAGE_GROUP, true);
    knDebug::Get->AddDebug("MiscUI", _ShowMiscPage, PAGE_GROUP, true);
}

void Debug::_ShowLevelPage() {
    if (!GMGame::Get) {
        ImGui::TextUnformatted("Must be in game");
        return;
    }
    const auto completeButton = [this](const char* label, bool whole) {
        if (!ImGui::Button(label))
            return;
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
    ImGui::SameLine();
    ImGui::Text("Additional days: %d", _DBG_additional_days);

    ImGui::BeginDisabled(knGame::Get->GetGameModeId() != GAME_MODE_MAIN_MENU);
    if (ImGui::Button("Refresh Daily pack nodes if needed")) {
        Packs::Get->ResetDaily();
        knGame::Get->SetGameModeId(GAME_MODE_MAIN_MENU);
    }
    ImGui::EndDisabled();
}

void Debug::_PrepareEOLOrCompletePack() {
    const Level* level = GMGame::Get ? GMGame::Get->GetLevel() : nullptr;
    if (!level || level->solution.Cells().empty())
        return;
    LevelState state;
    level->solution.CloneTo(state);
    if (!_complete_whole_level)
        state.At({0, 0}) = CellState::Unset;
    GMGame::Get->_DEBUG_UpdateLevelState(state);
}

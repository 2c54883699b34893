/*
 * Loads, resets, saves and leaves levels. _LoadLevel looks up the level named by the static pack
 * and level ids, has the overload set up an empty grid for it, and then lays any saved progress
 * over that. Moving to the next level changes the two ids and loads again in place, while leaving
 * sets the main menu's entry point and switches the game mode.
 */
#include "framework/core/knGame.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/GameModeId.h"
#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"

namespace {

/// Takes over a grid from the save, unless it is of another size. A value that no cell can have becomes unset.
bool Restore(const LevelState& saved, LevelState& grid) {
    if (saved.GetWidth() != grid.GetWidth() || saved.GetHeight() != grid.GetHeight())
        return false;
    std::ranges::transform(saved.Cells(), grid.Cells().begin(), [](CellState state) {
        return state == CellState::Mercury || state == CellState::Empty ? state : CellState::Unset;
    });
    return true;
}

void GoToMenu(Screen screen, Pack* pack, int level) {
    GMMainMenu::SetEntryPoint(screen, pack, level);
    knGame::Get->SetGameModeId(GAME_MODE_MAIN_MENU);
}

} // namespace

Pack* GMGame::_GetPack() {
    return Packs::Get->GetPack(_s_pack_id);
}

bool GMGame::_LoadLevel() {
    const Pack* pack = _GetPack();
    if (!pack) {
        knLog::Error("pack not found (_LoadLevel)");
        GoToMenu(Screen::Home, nullptr, LevelSave::NO_LEVEL);
        return false;
    }
    if (_s_level_id < 0 || _s_level_id >= pack->GetNbLevels()) {
        knLog::Error("Invalid level id %d for pack %s", _s_level_id, _s_pack_id.c_str());
        _s_level_id = 0;
    }

    auto level = std::make_unique<Level>(pack->GetLevelDef(_s_level_id));
    _LoadLevel(level.get());
    // Moving the new level in destroys the old one, so it waits until the overload has unloaded
    // the old level, which _level still pointed to.
    _pack_level = std::move(level);
    // The overload has emptied the grid, so progress is restored after it. _last_seen stays empty,
    // which makes a restored grid count as a change once play starts.
    _RestoreOrBeginProgress(pack);

    _board->SetLevelState(_grid);
    _menu.SetLevelInfo(pack, _level->w, _level->h, pack->IsHard(Pack::GetSubPackId(_s_level_id)));
    _level_number.SetLevel(_s_level_id + 1);
    _tutorial.LevelLoaded();
    _menu.ShowSize(!_tutorial.HasTexts());
    return true;
}

void GMGame::_LoadLevel(const Level* level) {
    if (_level)
        _UnloadLevel();
    _level = level;
    _board->Load(level);
    _ResetLevelState();
    _LayoutGrid();
}

void GMGame::_UnloadLevel() {
    _tutorial.LevelWillUnload();
    _stroke.reset();
    _undo.Reset();
    _board->Unload();
    _level = nullptr;
}

void GMGame::_ResetLevelState() {
    _hint.UpdateLevelState();
    _stroke.reset();
    // The size comes from _level, which must be set. With all three grids equal, the reset itself
    // isn't taken for a change.
    _grid = _bookmark = _last_seen = LevelState(_level->w, _level->h);
    _board->SetLevelState(_grid);
    _input.Reset();
    _count_bubble.Reset();
    _undo.Reset();
    _stats.Reset();
    _error_timer.reset();
    _completion_timer.reset();
}

void GMGame::_RestoreOrBeginProgress(const Pack* pack) {
    SaveData& save = *SaveData::Main;
    if (save.HasLevelSave(pack, _s_level_id)) {
        const LevelSave& progress = *save.GetLevelSave(pack, _s_level_id);
        // The bookmark is considered if the grid was accepted; a saved grid of another size leaves
        // both empty.
        if (Restore(progress.state, _grid))
            Restore(progress.custom_state, _bookmark);
        _stats = progress.stats;
        return;
    }

    _AddLevelEvent(knAnalytics::PEType::Start);
    // std::exchange returns the old value, so the pack's start event is sent when its first level
    // is begun and not again.
    if (!std::exchange(save.GetPackSave(pack)->started, true))
        _AddPackEvent(knAnalytics::PEType::Start);
}

void GMGame::_SaveLevelState() {
    if (!_grid.HasAtLeastOneCellSet())
        return;
    const Pack* pack = _GetPack();
    LevelSave& progress = *SaveData::Main->GetLevelSave(pack, _s_level_id);
    progress.state = _grid;
    progress.custom_state = _bookmark;
    progress.stats = _stats;
    SaveData::Main->SetLatestLevelPlayed(pack, _s_level_id);
}

void GMGame::_LeaveGame() {
    if (_state == GameState::Playing) {
        _SaveLevelState();
        SaveData::Main->SaveGame();
    }
    GoToMenu(_tutorial.IsActive() ? Screen::Home : Screen::LevelSelection, _GetPack(), _s_level_id);
}

void GMGame::GoToNextLevel() {
    // Closing runs on_close, which clears _rating_popup; the copy keeps the popup alive until
    // Close has returned.
    if (const engine::Ref<knUIPopup> popup = _rating_popup)
        popup->Close();

    const NextLevel next = _GetNextLevel();
    if (next.screen != Screen::None) {
        GoToMenu(next.screen, nullptr, next.level);
        return;
    }
    _s_pack_id = next.pack_id;
    _s_level_id = next.level;
    _SetState(GameState::LoadLevel);
}

GMGame::NextLevel GMGame::_GetNextLevel() {
    const Pack* pack = _GetPack();
    // In a pack of 30 levels, id 28 leads to 29, and 29, the last, to the pack selection.
    if (pack && _s_level_id + 1 < pack->GetNbLevels())
        return {_s_pack_id, _s_level_id + 1, Screen::None};
    return {"", LevelSave::NO_LEVEL, Screen::PackSelection};
}

void GMGame::_DEBUG_UpdateLevelState(const LevelState& state) {
    _stroke.reset();
    // _last_seen is left alone, so play can notice the new grid like any other change.
    _grid = state;
    _board->SetLevelState(_grid);
}

void GMGame::_AddLevelEvent(knAnalytics::PEType status) {
    // Ids count from 0 but are reported from 1: id 0 is sent as "1".
    knAnalytics::Get->AddProgressionEvent(status, "level", _GetPack()->GetAnalyticsName(),
                                          std::to_string(_s_level_id + 1), 0);
}

void GMGame::_AddPackEvent(knAnalytics::PEType status) {
    knAnalytics::Get->AddProgressionEvent(status, "pack", _GetPack()->GetAnalyticsName(), "", 0);
}

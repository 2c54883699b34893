/*
 * Runs the life of a level as a state machine: Install builds the board and enters LoadLevel,
 * Update polls for the moment to move on, and _SetState does the work of entering a state. The win
 * is recorded on entering Solved, before the end-of-level popup, so that it is kept even if the
 * player leaves during the celebration. The layout methods at the end derive the board's area from
 * the menu's, and turn points on the screen into line numbers.
 */
#include "game/play/GMGame.h"

#include "engine/actions/Actions.h"
#include "framework/core/knGame.h"
#include "framework/services/knLeaderboards.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knInput.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/Achievements.h"
#include "game/model/Ads.h"
#include "game/model/Background.h"
#include "game/model/GameModeId.h"
#include "game/model/Level.h"
#include "game/model/Pack.h"
#include "game/model/SaveData.h"
#include "game/model/Sounds.h"
#include "game/play/EOL.h"
#include "game/play/FullGrid.h"

using namespace engine;

namespace {

constexpr int START_TIMER_TAG = 1;
constexpr float START_TIME = 1;
constexpr float MENU_DELAY = 1;
constexpr float LEVEL_NUMBER_DELAY = 2;

constexpr unsigned COMPLETED_LEVELS_LEADERBOARD = 0;

// Upright, the room above the board holds the bar, the size tab and the level number.
constexpr float BAR_HEIGHTS_ABOVE_BOARD = 2.6f;
constexpr float BOARD_MARGIN_OF_SHORTER_SIDE = 0.02f;

bool WasFingerLifted() {
    return knInput::Get->GetGestureCount() > 0 && knInput::Get->GetGesture(0).IsEnded();
}

} // namespace

GMGame::GMGame() : knSingleton(this), _rate_us(&SaveData::Main->rate_us), _zoom_popup(&SaveData::Main->zoom) {
    for (knManager* manager :
         std::initializer_list<knManager*>{&_hint, &_menu, &_tutorial, &_level_number, &_count_bubble})
        AddManager(manager);
}

GMGame::~GMGame() = default;

void GMGame::LoadGameWithLevel(const std::string& packId, int level) {
    // Install reads both values when it loads the level, so they are set before the mode changes.
    _s_pack_id = packId;
    _s_level_id = level;
    knGame::Get->SetGameModeId(GAME_MODE_GAME);
}

void GMGame::Install() {
    knGameMode::Install();
    _hint.SetGame(this);
    // The board has to exist before LoadLevel is entered, since loading fills it, and before the
    // input mappings are called, since they look it up through `this`.
    _board = std::make_unique<FullGrid>(this);
    _input.SetMappings([this](Vec2 point) { return _board->PixelToCell(point, true); },
                       [this](Vec2 point) { return _NumberAt(point); });
    _LayoutInputs();
    _SetState(GameState::LoadLevel);
}

void GMGame::Uninstall() {
    stopAllActions();
    _menu.SetState(InGameMenu::State::Hidden, true, 0);
    _stroke.reset();
    _board.reset();
    knGameMode::Uninstall();
}

void GMGame::Update(float dt) {
    knGameMode::Update(dt);
    _input.Update(dt);

    switch (_state) {
    case GameState::StartAnimation:
        if (_start_animation_done)
            _SetState(GameState::Playing);
        break;
    case GameState::Playing:
        if (_level)
            _Play(dt);
        break;
    case GameState::Solved:
        _success_countdown -= dt;
        if (_success_countdown <= 0 || WasFingerLifted())
            _SetState(GameState::EndOfLevel);
        break;
    default:
        break;
    }
}

void GMGame::OnEnterBackground() {
    // After a win the level's save has been removed, and saving the solved grid would put it back.
    if (_state == GameState::Playing)
        _SaveLevelState();
}

void GMGame::_SetState(GameState state) {
    _state = state;
    switch (state) {
    case GameState::LoadLevel:
        // _state was assigned before the switch, so the nested call has the last word: a failed
        // load ends in None, not in LoadLevel.
        _SetState(_LoadLevel() ? GameState::StartAnimation : GameState::None);
        break;
    case GameState::StartAnimation:
        _StartLevel();
        break;
    case GameState::Solved:
        // The automatic completion can solve the grid while a hint about it, the sub-menu or its retry question is
        // still open.
        _hint.ClosePopup();
        _menu.CloseSubMenu();
        if (const Ref<knUIPopup> question = knUIPopup::FindOpenedPopupByName(RETRY_QUESTION))
            question->Close();
        _CancelStroke();
        _RecordWin();
        _success_countdown = _board->PlaySuccessAnim();
        break;
    case GameState::EndOfLevel:
        _ShowEndOfLevel();
        break;
    default:
        break;
    }
}

void GMGame::_StartLevel() {
    _menu.SetState(InGameMenu::State::Hidden, false, 0);
    if (_tutorial.HasTexts())
        _level_number.Hide();
    else
        _level_number.Show(LEVEL_NUMBER_DELAY);
    _menu.SetState(_tutorial.GetIGMState(), true, MENU_DELAY);
    _board->PlayStartAnim();

    _start_animation_done = false;
    // A retry may come while the timer still runs. If the start were repeated after 0.6 s, the old
    // timer would end the new animation 0.4 s in.
    stopActionsByTag(START_TIMER_TAG);
    TimedAction* timer =
        actions::sequence({actions::delay(START_TIME), actions::call([this] { _start_animation_done = true; })});
    runAction(actions::tagged(timer, START_TIMER_TAG));

    _zoom_popup.LevelStarted(_level);
}

void GMGame::_RecordWin() {
    SaveData& save = *SaveData::Main;
    const Pack* pack = _GetPack();
    save.RemoveLevelSave(pack, _s_level_id);

    // Both flags are read before the level is added, as adding it can turn them true. In a pack of
    // 30 with 29 done, packWasCompleted is false here and the later check finds the pack complete,
    // so its event is sent; replaying a level afterwards sends none.
    const bool packWasCompleted = save.GetPackSave(pack)->IsCompleted();
    _already_completed = save.GetPackSave(pack)->IsCompletedLevel(_s_level_id);
    if (!_already_completed)
        save.AddCompletedLevel(pack, _s_level_id);
    _tutorial.LevelCompleted(_already_completed);
    if (!packWasCompleted && save.GetPackSave(pack)->IsCompleted())
        _AddPackEvent(knAnalytics::PEType::Complete);

    Ads::Get->LevelCompleted();
    save.SaveGame();
    knLeaderboards::Get->SubmitScore(COMPLETED_LEVELS_LEADERBOARD, save.GetNbCompletedLevels());
    Sounds::Play(SoundType::EndOfLevel);
    _AddLevelEvent(knAnalytics::PEType::Complete);
}

void GMGame::_ShowEndOfLevel() {
    Pack* pack = _GetPack();
    const int subPack = Pack::GetSubPackId(_s_level_id);
    Achievements::CheckAll(_grid.GetWidth(), pack->IsHard(subPack), &_stats);

    // By now the save lists this level as completed, so the popup is given the answer that
    // _RecordWin took before.
    knUIPopup* popup = EOL::Popup(pack, subPack, _already_completed, _stats);
    _rating_popup = _rate_us.LevelCompleted();
    if (_rating_popup)
        AddUIEvent("rate_open");
    EOL::AttachHeader(popup->Open());

    if (_rating_popup) {
        _rating_popup->params.on_close = [this] { _rating_popup = nullptr; };
        _rating_popup->Open();
    }
}

void GMGame::OnResolutionChange() {
    if (!_board)
        return;
    Background::Get->GenerateBackground(BackgroundType::Single, 0);
    // The menu comes first because the board and input areas are computed from its own, and the
    // tutorial before the grid because GetGridLayout consults it.
    _menu.Layout();
    _level_number.Layout();
    _LayoutInputs();
    _tutorial.OnResolutionChange();
    _LayoutGrid();
    _count_bubble.OnResolutionChange();
}

Rect GMGame::GetGridLayout() const {
    Rect area = knGraphics::Get->GetSafeArea();
    const float margin = BOARD_MARGIN_OF_SHORTER_SIDE * std::min(area.size.width, area.size.height);
    const float barHeight = area.size.height - _menu.GetBoardArea().size.height;
    // Just the height shrinks, so the room is taken from the top. Upright, with a safe area of
    // 1000 by 2000 and a menu board area 1900 high, the bar is 100, so the height drops by 260 to
    // 1740 before the margin of 20 is applied.
    area.size.height -= knGraphics::Get->IsLandscape() ? barHeight : BAR_HEIGHTS_ABOVE_BOARD * barHeight;
    knScenix::EnlargeRect(area, -margin);
    _tutorial.GetGridLayout(area);
    return area;
}

void GMGame::_LayoutGrid() {
    const Rect area = GetGridLayout();
    _board->Layout(area.origin, area.max());
    // A pinch in progress measures from the old scale, which Layout has just replaced.
    _zoom_start_scale.reset();
}

void GMGame::_LayoutInputs() {
    _input.Layout(_menu.GetNormalizedBoardArea(), _menu.GetBoardArea());
}

std::optional<Input::Number> GMGame::_NumberAt(Vec2 point) const {
    const Coords cell = _board->PixelToCell(point, false);
    // Left-handed players have the row numbers on the right. On a board 10 wide, cell (10, 3) then
    // means row 3 and (-1, 3) means nothing; the corner (-1, -1) is neither a row nor a column.
    const int rowNumbersX = SaveData::Main->left_handed ? _grid.GetWidth() : -1;
    if (cell.x == rowNumbersX && cell.y >= 0 && cell.y < _grid.GetHeight())
        return Input::Number{LineKind::Row, cell.y};
    if (cell.y == -1 && cell.x >= 0 && cell.x < _grid.GetWidth())
        return Input::Number{LineKind::Column, cell.x};
    return std::nullopt;
}

#pragma once

#include "framework/core/knGameMode.h"
#include "framework/core/knSingleton.h"
#include "framework/services/knAnalytics.h"
#include "game/menus/Screen.h"
#include "game/model/LevelState.h"
#include "game/model/LevelStats.h"
#include "game/play/GameState.h"
#include "game/play/Highlighter.h"
#include "game/play/Hint.h"
#include "game/play/InGameMenu.h"
#include "game/play/Input.h"
#include "game/play/LevelNumber.h"
#include "game/play/MultiGlazikSprite.h"
#include "game/play/RateUs.h"
#include "game/play/Stroke.h"
#include "game/play/Tutorial.h"
#include "game/play/Undo.h"
#include "game/play/ZoomPopup.h"

#include <memory>
#include <optional>

namespace engine {
class ProgressTimer;
}

/// The play screen. It takes one level from its start animation, through play, to the end-of-level popup, and then
/// loads the next in place. It owns the player's grid and everything around it, and drives them in a fixed order.
///
/// Anything may change the grid at any time. The screen notices by comparing it, once a frame, with what it last saw,
/// and only then refreshes the numbers and tests for a win.
class GMGame : public knGameMode, public knSingleton<GMGame> {
public:
    enum class Cheat { MakeRatingDue = 2 };

    /// The level being played, or about to be.
    static inline std::string _s_pack_id;
    static inline int _s_level_id = 0;

    GMGame();
    ~GMGame() override;

    /// The one way into the play screen.
    static void LoadGameWithLevel(const std::string& packId, int level);

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    bool UICallback(const std::string& message) override;
    void OnResolutionChange() override;
    void OnEnterBackground() override;

    /// Goes back to the menus after the last level of a pack.
    void GoToNextLevel();

    /// The part of the screen that the board is fitted into.
    engine::Rect GetGridLayout() const;

    static void AddUIEvent(const std::string& action);

    /// A popup without buttons, not opened, that asks the player to wait; `timer` receives its radial progress.
    static knUIPopup* InterstitialCoverPopup(engine::ProgressTimer** timer = nullptr);

    GameState GetState() const { return _state; }
    /// Null while none is loaded.
    const Level* GetLevel() const { return _level; }
    const LevelState& GetLevelState() const { return _grid; }
    const LevelStats& GetStats() const { return _stats; }
    FullGrid* GetBoard() const { return _board.get(); }
    Highlighter& GetHighlighter() { return _highlighter; }
    Hint& GetHint() { return _hint; }
    const InGameMenu& GetInGameMenu() const { return _menu; }

    /// Changes a cell of the player's grid and its picture, in a way that cannot be undone.
    void SetCell(Coords cell, CellState state);

    void TutorialResetLevelState() { _ResetLevelState(); }
    void TutorialLayoutGrid() { _LayoutGrid(); }

    // For the developer tools

    /// Plays a level that belongs to no pack. It stays the caller's.
    void _LoadLevel(const Level* level);
    void _UnloadLevel();
    /// The state must have the level's size.
    void _DEBUG_UpdateLevelState(const LevelState& state);
    void _CHEAT(Cheat kind);
    /// The game has no keys of its own; a developer can hang some on these two.
    void _AddDebugKeys() {}
    void _RemoveDebugKeys() {}

private:
    /// The popup that asks whether to start the level again.
    static constexpr const char* RETRY_QUESTION = "retry";

    struct NextLevel {
        std::string pack_id;
        int level;
        /// The menu screen to go to when there is no next level.
        Screen screen;
    };

    // States
    void _SetState(GameState state);
    void _StartLevel();
    void _RecordWin();
    void _ShowEndOfLevel();

    // Levels
    static Pack* _GetPack();
    bool _LoadLevel();
    void _ResetLevelState();
    void _RestoreOrBeginProgress(const Pack* pack);
    void _SaveLevelState();
    void _LeaveGame();
    static NextLevel _GetNextLevel();
    static void _AddLevelEvent(knAnalytics::PEType status);
    static void _AddPackEvent(knAnalytics::PEType status);

    // Layout
    void _LayoutGrid();
    void _LayoutInputs();
    std::optional<Input::Number> _NumberAt(engine::Vec2 point) const;

    // The steps of a frame of play
    void _Play(float dt);
    void _MoveBoard();
    bool _UpdateStroke();
    void _CancelStroke();
    void _EmptyRestOfLine(Input::Number number);
    void _CompleteAutomatically(float dt);
    void _OnGridChanged();

    // Messages
    bool _OnSubMenuMessage(const std::string& action);
    void _OnBackKey();
    /// The bar stays while the level celebrates, but a solved grid is recorded and its statistics are final.
    bool _IsSolved() const { return _state == GameState::Solved || _state == GameState::EndOfLevel; }
    void _OnUndoButton();
    void _OnHintButton();
    void _ReturnToBookmark();
    void _Retry();
    void _Share();

    Hint _hint;
    InGameMenu _menu;
    Tutorial _tutorial{&_menu};
    LevelNumber _level_number{&_menu};
    MultiGlazikSprite _count_bubble;
    RateUs _rate_us;
    ZoomPopup _zoom_popup;
    engine::Ref<knUIPopup> _rating_popup;
    Undo _undo;
    Input _input;
    Highlighter _highlighter;

    GameState _state = GameState::None;
    std::unique_ptr<Level> _pack_level;
    const Level* _level = nullptr;
    std::unique_ptr<FullGrid> _board;
    LevelState _grid;
    LevelState _bookmark;
    LevelState _last_seen;
    LevelStats _stats;
    std::optional<Stroke> _stroke;

    bool _start_animation_done = false;
    float _success_countdown = 0;
    bool _already_completed = false;

    /// Seconds since the last change, while the error hint or the automatic completion is waiting for its time.
    std::optional<float> _error_timer;
    std::optional<float> _completion_timer;

    /// While a pinch zooms, the board's scale at a zoom factor of 1; while it pans, the offset applied so far.
    std::optional<float> _zoom_start_scale;
    std::optional<engine::Vec2> _last_pan_offset;
};

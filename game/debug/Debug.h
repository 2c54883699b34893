#pragma once

#include "framework/core/knManager.h"
#include "game/model/Level.h"
#include "game/model/SolveStep.h"

/// The game's own developer pages: "Level" finishes the level being played, and "MiscUI" shifts the daily packs by
/// whole days and leads to the popup test screen. It also carries tools that stage each kind of hint and varied
/// progress in the menus.
class Debug : public knManager {
public:
    enum class Sub { None = 0, Hints = 1, Progress = 2 };

    /// Moves the calendar of the daily packs, from their next reset on. It is not saved.
    static inline int _DBG_additional_days = 0;

    /// The hint-test types from this one on stand for the solver's rules, in the order of `SolveAlgo`.
    static constexpr int NON_SOLVE_ALGO_HINT = 4;

    /// A 14×14 level that needs every rule of the solver.
    static const LevelDef level_def;

    Debug();
    ~Debug() override { _DBG_additional_days = 0; }

    void Install() override;

    /// Fills in the answer on the play screen, whole or but for one cell.
    void _PrepareEOLOrCompletePack();
    /// Puts the test level on the play screen, in a state that provokes a hint of that type.
    void _PrepareHint(int type);
    /// Solves the test level until `algo` would be next, and leaves that grid in `state`.
    void _SolveUntilStep(LevelState& state, SolveAlgo algo);
    /// Gives the first five classic packs every kind of progress.
    void _SetVarietyInPackSave();

private:
    void _ShowLevelPage();
    static void _ShowMiscPage();
    void _EnterSubMenu(Sub sub) { _sub = sub; }
    void _LeaveSubMenu() { _sub = Sub::None; }

    Level _level;
    Sub _sub = Sub::None;
    bool _force_interstitial = false;
    bool _complete_whole_level = false;
};

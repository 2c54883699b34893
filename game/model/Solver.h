#pragma once

#include "game/model/LevelState.h"
#include "game/model/SolveStep.h"

#include <functional>
#include <optional>
#include <vector>

class Level;
class SolverRow;

/// Solves a level the way a player would, one deduction at a time and the easiest first, so that every answer can be
/// explained as a hint. It works on a grid of its own and never looks at the solution.
class Solver {
public:
    using Steps = std::vector<SolveStep>;

    /// What `SolveAll` answers when it has solved nothing.
    static constexpr int NO_SCORE = -1;

    /// The level must outlive the solver. Without one, the grid has no cells until `Init`.
    explicit Solver(const Level* level);

    void Init(const Level* level);
    /// Unsets every cell.
    void Reset();

    const LevelState& GetLevelState() const { return _state; }
    void SetLevelState(const LevelState& state);
    void SetCellState(int x, int y, CellState state);

    /// The next deduction, from one rule on one glazik or one line; no steps when stuck or finished.
    /// Doing `without` a rule shows whether a level really needs it.
    Steps SolveOne(std::optional<SolveAlgo> without = std::nullopt) const;

    /// Solves the grid to its end and answers how hard that was. `NO_SCORE` when it gets stuck, which keeps the
    /// cells found so far, and when no cell was left to solve. The flag has no effect.
    int SolveAll(bool = false);

    /// Writes the steps in order; stops with false at one whose cell is set already.
    static bool ApplySolveSteps(LevelState& state, const Steps& steps);
    /// The same on the solver's own grid.
    bool ApplySolveSteps(const Steps& steps) { return ApplySolveSteps(_state, steps); }

    bool IsSolved() const;
    /// The unset cells, row by row.
    std::vector<Coords> ComputeUnknownCoords() const;

private:
    Steps _SolveGlazikFurtherIsFilled() const;
    Steps _SolveGlazikCloserIsEmpty() const;
    Steps _SolveRCOnlyFilledToSet() const;
    Steps _SolveRCOnlyEmptyToSet() const;
    Steps _SolveRCFilledInAnyCase() const;
    Steps _SolveRCEmptyInAnyCase() const;
    Steps _RunOnAllRCs(const std::function<Steps(const SolverRow&)>& rule) const;

    const Level* _level = nullptr;
    LevelState _state;
};

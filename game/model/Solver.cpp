/*
 * Keeps a grid of cell states and advances it by deductions. `SolveOne` only reads the grid and
 * returns the steps of the first rule that yields some; `SolveAll` writes them with
 * `ApplySolveSteps` and asks again, so that each round builds on the cells found before. `Reset`
 * sizes the grid after the level, and a state set from outside has to keep that size.
 */
#include "game/model/Solver.h"

#include "framework/core/knLog.h"
#include "game/model/Level.h"

#include <algorithm>

Solver::Solver(const Level* level) {
    Init(level);
}

void Solver::Init(const Level* level) {
    _level = level;
    Reset();
}

void Solver::Reset() {
    _state.Init(_level ? _level->w : 0, _level ? _level->h : 0, CellState::Unset);
}

void Solver::SetLevelState(const LevelState& state) {
    state.CloneTo(_state);
}

void Solver::SetCellState(int x, int y, CellState state) {
    _state.At({x, y}) = state;
}

Solver::Steps Solver::SolveOne(std::optional<SolveAlgo> without) const {
    // The rules index the level and the grid with the same coordinates, so a grid of another size
    // yields no deduction.
    if (!_level || _state.GetWidth() != _level->w || _state.GetHeight() != _level->h)
        return {};

    // Emptying a finished line comes before filling one that needs all its cells.
    static constexpr std::pair<SolveAlgo, Steps (Solver::*)() const> RULES[] = {
        {SolveAlgo::GlazikFurtherIsFilled, &Solver::_SolveGlazikFurtherIsFilled},
        {SolveAlgo::GlazikCloserIsEmpty, &Solver::_SolveGlazikCloserIsEmpty},
        {SolveAlgo::RCOnlyEmptyToSet, &Solver::_SolveRCOnlyEmptyToSet},
        {SolveAlgo::RCOnlyFilledToSet, &Solver::_SolveRCOnlyFilledToSet},
        {SolveAlgo::RCFilledInAnyCase, &Solver::_SolveRCFilledInAnyCase},
        {SolveAlgo::RCEmptyInAnyCase, &Solver::_SolveRCEmptyInAnyCase},
    };
    for (const auto& [algo, rule] : RULES) {
        if (algo == without)
            continue;
        if (Steps steps = (this->*rule)(); !steps.empty())
            return steps;
    }
    return {};
}

int Solver::SolveAll(bool) {
    // Starting at -1 makes the total one less than the sum of the scores: rounds of 2 and 10 give
    // 11.
    int score = NO_SCORE;
    while (!IsSolved()) {
        const Steps steps = SolveOne();
        if (steps.empty())
            return NO_SCORE;
        if (!ApplySolveSteps(steps)) {
            knLog::Report("", "Could not apply solve step\n");
            return NO_SCORE;
        }
        // A round comes from a single rule, so its first step stands for it, however many cells it
        // sets.
        score += GetSolveAlgoScore(steps.front().algo);
    }
    return score;
}

// The steps written before a refused one stay in `state`.
bool Solver::ApplySolveSteps(LevelState& state, const Steps& steps) {
    for (const SolveStep& step : steps) {
        if (state.At(step.cell) != CellState::Unset)
            return false;
        state.At(step.cell) = step.value;
    }
    return true;
}

bool Solver::IsSolved() const {
    return std::ranges::find(_state.Cells(), CellState::Unset) == _state.Cells().end();
}

std::vector<Coords> Solver::ComputeUnknownCoords() const {
    std::vector<Coords> unknown;
    for (int y = 0; y < _state.GetHeight(); ++y)
        for (int x = 0; x < _state.GetWidth(); ++x)
            if (_state.At({x, y}) == CellState::Unset)
                unknown.push_back({x, y});
    return unknown;
}

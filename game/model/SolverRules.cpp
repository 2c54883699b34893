/*
 * Holds the rules that `SolveOne` tries in turn. The two glazik rules walk the cells of one glazik
 * through `Spread`; the four line rules are lambdas that `_RunOnAllRCs` applies to each numbered
 * row and then each column. All of them stop at the first glazik or line that gives steps, and
 * they propose only unset cells, which is what `ApplySolveSteps` demands. The cells of a glazik
 * are ordered from the bulb to the tip. Steps may point at glaziks inside the level, so they must
 * not outlive it.
 */
#include "framework/core/knLog.h"
#include "game/model/Level.h"
#include "game/model/Solver.h"
#include "game/model/SolverRow.h"

#include <algorithm>

namespace {

using Steps = Solver::Steps;

/// Both glazik rules. Mercury spreads towards the bulb and emptiness towards the tip: `first` is at the end that
/// `value` spreads to, and the unset cells before one that holds `value` take it too. The opposite value ends the walk.
Steps Spread(const LevelState& state, const Glazik& glazik, auto first, CellState value, SolveAlgo algo) {
    // `first` may be a forward or a reverse iterator, which is how one walk serves both
    // directions.
    const auto last = first + std::ssize(glazik.cells);
    const CellState opposite = value == CellState::Mercury ? CellState::Empty : CellState::Mercury;
    bool passedUnset = false;
    for (auto source = first; source != last && state.At(*source) != opposite; ++source) {
        passedUnset |= state.At(*source) == CellState::Unset;
        // A source with no unset cell before it proves nothing new, so the walk goes on. With
        // filled, unset, filled, the first cell is passed over and the third one fills the second.
        if (!passedUnset || state.At(*source) != value)
            continue;

        Steps steps;
        for (auto cell = first; cell != source; ++cell)
            if (state.At(*cell) == CellState::Unset)
                steps.push_back({*cell, value, algo, HelperItem(&glazik)});
        return steps;
    }
    return {};
}

// Gives every unset cell of the line the same value, with the line itself as the reason.
Steps SetTheRest(const SolverRow& line, CellState value, SolveAlgo algo) {
    Steps steps;
    steps.reserve(line.GetNbUnset());
    for (const SolverCell& unset : line.GetAll(CellState::Unset))
        steps.push_back({unset.cell, value, algo, line.GetReason()});
    return steps;
}

int CountUnset(const LevelState& state, const Glazik& glazik) {
    const auto isUnset = [&](Coords cell) { return state.At(cell) == CellState::Unset; };
    return static_cast<int>(std::ranges::count_if(glazik.cells, isUnset));
}

} // namespace

Steps Solver::_SolveGlazikFurtherIsFilled() const {
    for (const Glazik& glazik : _level->glaziks) {
        Steps steps =
            Spread(_state, glazik, glazik.cells.begin(), CellState::Mercury, SolveAlgo::GlazikFurtherIsFilled);
        if (!steps.empty())
            return steps;
    }
    return {};
}

Steps Solver::_SolveGlazikCloserIsEmpty() const {
    for (const Glazik& glazik : _level->glaziks) {
        Steps steps = Spread(_state, glazik, glazik.cells.rbegin(), CellState::Empty, SolveAlgo::GlazikCloserIsEmpty);
        if (!steps.empty())
            return steps;
    }
    return {};
}

Steps Solver::_SolveRCOnlyFilledToSet() const {
    return _RunOnAllRCs([](const SolverRow& line) {
        // A line that needs 3 and has 3 unset cells fills them all. Need and unset cells can't
        // both be 0 here, since `_RunOnAllRCs` skips such lines.
        const bool needsAll = line.GetNeed() == line.GetNbUnset();
        return needsAll ? SetTheRest(line, CellState::Mercury, SolveAlgo::RCOnlyFilledToSet) : Steps();
    });
}

Steps Solver::_SolveRCOnlyEmptyToSet() const {
    return _RunOnAllRCs([](const SolverRow& line) {
        return line.GetNeed() == 0 ? SetTheRest(line, CellState::Empty, SolveAlgo::RCOnlyEmptyToSet) : Steps();
    });
}

Steps Solver::_SolveRCFilledInAnyCase() const {
    return _RunOnAllRCs([this](const SolverRow& line) {
        Steps steps;
        for (const Glazik* glazik : line.AlignedGlaziks()) {
            // Even with every other unset cell of the line filled, this much is left over for the glazik.
            int leftOver = line.GetNeed() - (line.GetNbUnset() - CountUnset(_state, *glazik));
            // With 4 still needed, 5 unset cells in the line and 3 of them in this glazik, 4 - (5
            // - 3) = 2 must go into it. Mercury fills from the bulb, so the first 2 unset cells
            // from there are proved. A result of 0 or less proves nothing.
            for (auto cell = glazik->cells.begin(); cell != glazik->cells.end() && leftOver > 0; ++cell) {
                if (_state.At(*cell) == CellState::Unset) {
                    steps.push_back({*cell, CellState::Mercury, SolveAlgo::RCFilledInAnyCase, line.GetReason()});
                    --leftOver;
                } else if (_state.At(*cell) != CellState::Mercury) {
                    // `GlazikCloserIsEmpty` runs earlier and leaves no unset cell beyond an empty
                    // one, so this is met only when that rule is left out or the grid contradicts
                    // itself. The steps gathered so far are kept.
                    knLog::Error("we can go here?");
                    break;
                }
            }
        }
        return steps;
    });
}

Steps Solver::_SolveRCEmptyInAnyCase() const {
    return _RunOnAllRCs([this](const SolverRow& line) {
        Steps steps;
        for (const Glazik* glazik : line.AlignedGlaziks()) {
            // Even with all the missing mercury poured into the glazik, this many of its cells stay dry.
            int dry = CountUnset(_state, *glazik) - line.GetNeed();
            // A glazik with 4 unset cells in a line that needs 3 keeps 4 - 3 = 1 dry. The walk
            // starts at the tip because that is where mercury arrives last.
            for (auto cell = glazik->cells.rbegin(); cell != glazik->cells.rend() && dry > 0; ++cell) {
                if (_state.At(*cell) == CellState::Unset) {
                    steps.push_back({*cell, CellState::Empty, SolveAlgo::RCEmptyInAnyCase, line.GetReason()});
                    --dry;
                }
            }
        }
        return steps;
    });
}

Steps Solver::_RunOnAllRCs(const std::function<Steps(const SolverRow&)>& rule) const {
    for (const LineKind kind : {LineKind::Row, LineKind::Column}) {
        const std::vector<int>& numbers = kind == LineKind::Row ? _level->row_numbers : _level->column_numbers;
        for (int index = 0; index < std::ssize(numbers); ++index) {
            // A negative number takes the line out of the line rules; 0 is an ordinary number,
            // whose cells are all empty.
            if (numbers[index] < 0)
                continue;
            const SolverRow line(*_level, _state, kind, index);
            if (line.GetNbUnset() == 0 && line.GetNeed() == 0)
                continue;
            if (Steps steps = rule(line); !steps.empty())
                return steps;
        }
    }
    return {};
}

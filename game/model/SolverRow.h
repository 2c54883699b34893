#pragma once

#include "game/model/SolveStep.h"

#include <optional>
#include <vector>

class Level;
class LevelState;

struct SolverCell {
    Coords cell;
    CellState state;
    const Glazik* glazik;
};

/// One row or column as the solver's line rules see it. It is a view of the level and the grid, not a copy, since a
/// solver looks at thousands of lines and most of them have nothing to give. The grid must not change meanwhile.
class SolverRow {
public:
    SolverRow(const Level& level, const LevelState& state, LineKind kind, int index);

    const HelperItem& GetReason() const { return _reason; }
    /// The mercury that the line still lacks; negative when it has too much.
    int GetNeed() const { return _need; }
    int GetNbUnset() const { return _nb_unset; }

    /// Nothing for a cell off the line.
    std::optional<SolverCell> GetCell(Coords cell) const;
    /// The cells in that state, in line order.
    std::vector<SolverCell> GetAll(CellState state) const;
    /// The glaziks that lie along the line instead of crossing it, in line order.
    std::vector<const Glazik*> AlignedGlaziks() const;

private:
    bool _IsRow() const { return _reason.line == LineKind::Row; }
    Coords _CoordsAt(int position) const;

    const Level& _level;
    const LevelState& _state;
    HelperItem _reason;
    int _length;
    int _need;
    int _nb_unset = 0;
};

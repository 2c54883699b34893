/*
 * Counts a line's missing mercury and unset cells once, on construction, and reads the cells from
 * the grid on demand. The counts would go stale if the grid changed while the line is in use.
 * Positions run along the line, and `_CoordsAt` turns them into cells for rows and columns alike.
 */
#include "game/model/SolverRow.h"

#include "game/model/Level.h"
#include "game/model/LevelState.h"

// `_IsRow` reads `_reason`, so `_reason` must stay declared before `_length` and `_need`.
SolverRow::SolverRow(const Level& level, const LevelState& state, LineKind kind, int index)
    : _level(level), _state(state), _reason(kind, index), _length(_IsRow() ? level.w : level.h),
      _need(_IsRow() ? level.row_numbers[index] : level.column_numbers[index]) {
    for (int position = 0; position < _length; ++position) {
        const CellState value = state.At(_CoordsAt(position));
        _need -= value == CellState::Mercury;
        _nb_unset += value == CellState::Unset;
    }
}

std::optional<SolverCell> SolverRow::GetCell(Coords cell) const {
    const int position = _IsRow() ? cell.x : cell.y;
    // The comparison rejects a cell whose position fits but which lies on a parallel line.
    if (position < 0 || position >= _length || cell != _CoordsAt(position))
        return std::nullopt;
    return SolverCell{cell, _state.At(cell), _level.GetGlazik(cell)};
}

std::vector<SolverCell> SolverRow::GetAll(CellState state) const {
    std::vector<SolverCell> cells;
    cells.reserve(_length);
    for (int position = 0; position < _length; ++position)
        if (const Coords cell = _CoordsAt(position); _state.At(cell) == state)
            cells.push_back({cell, state, _level.GetGlazik(cell)});
    return cells;
}

std::vector<const Glazik*> SolverRow::AlignedGlaziks() const {
    std::vector<const Glazik*> aligned;
    aligned.reserve(_length);
    for (int position = 0; position < _length;) {
        const Glazik* glazik = _level.GetGlazik(_CoordsAt(position));
        const bool isAligned = glazik && IsHorizontal(glazik->direction) == _IsRow();
        if (isAligned)
            aligned.push_back(glazik);
        // Jumping over the whole glazik lists it once instead of once per cell.
        position += isAligned ? glazik->length : 1;
    }
    return aligned;
}

Coords SolverRow::_CoordsAt(int position) const {
    return _IsRow() ? Coords{position, _reason.index} : Coords{_reason.index, position};
}

/*
 * Cycles single cells, and counts or sorts the cells of a line or of the whole grid. No total is
 * stored: each is computed from the cells when asked for, so a write through `At` needs no
 * follow-up.
 */
#include "game/model/LevelState.h"

#include "framework/core/knLog.h"

#include <algorithm>

namespace {

// An unset cell adds to neither count, so the line's length minus both gives the unset ones.
void Count(CellState state, LineCounts& counts) {
    counts.empty += state == CellState::Empty;
    counts.mercury += state == CellState::Mercury;
}

} // namespace

LevelState::LevelState(int nbColumns, int nbRows) {
    Init(nbColumns, nbRows, CellState::Unset);
}

CellState LevelState::Cycle(CellState state) {
    switch (state) {
    case CellState::Unset:
        return CellState::Mercury;
    case CellState::Mercury:
        return CellState::Empty;
    case CellState::Empty:
        return CellState::Unset;
    }
    // Reached only with a value that is none of the three states; unset brings the cell back into
    // the cycle.
    knLog::Error("unknown cellstate");
    return CellState::Unset;
}

CellState LevelState::Cycle(Coords cell) {
    return At(cell) = Cycle(At(cell));
}

LineCounts LevelState::GetRowValues(int row) const {
    LineCounts counts;
    for (int x = 0; x < GetWidth(); ++x)
        Count(At({x, row}), counts);
    return counts;
}

LineCounts LevelState::GetColValues(int column) const {
    LineCounts counts;
    for (int y = 0; y < GetHeight(); ++y)
        Count(At({column, y}), counts);
    return counts;
}

// Any kind but `Row` is treated as a column, `None` included. `index` is the y of a row or the x
// of a column.
LineCells LevelState::GetCellsPerType(int index, LineKind kind) const {
    const bool isRow = kind == LineKind::Row;
    LineCells cells;
    for (int i = 0; i < (isRow ? GetWidth() : GetHeight()); ++i) {
        const Coords cell = isRow ? Coords{i, index} : Coords{index, i};
        if (At(cell) == CellState::Empty)
            cells.empty.push_back(cell);
        else if (At(cell) == CellState::Mercury)
            cells.mercury.push_back(cell);
        else
            cells.unset.push_back(cell);
    }
    return cells;
}

int LevelState::GetNbValuesSet() const {
    return static_cast<int>(std::ssize(Cells()) - std::ranges::count(Cells(), CellState::Unset));
}

bool LevelState::HasAtLeastOneCellSet() const {
    return GetNbValuesSet() > 0;
}

bool LevelState::operator==(const LevelState& other) const {
    // The qualified name picks the base grid's comparison; a plain == would call this function
    // again without end.
    return kn2DArray::operator==(other);
}

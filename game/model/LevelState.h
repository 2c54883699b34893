#pragma once

#include "framework/save/knSerializable2DArray.h"
#include "game/model/CellState.h"
#include "game/model/Coords.h"
#include "game/model/LineKind.h"

#include <vector>

struct LineCounts {
    int empty = 0;
    int mercury = 0;
};

/// The cells of a line sorted by what they hold, each list in line order.
struct LineCells {
    std::vector<Coords> empty;
    std::vector<Coords> mercury;
    std::vector<Coords> unset;
};

/// The player's grid of one level. It knows nothing of the puzzle: `Level` judges it. Every row, column or cell
/// passed in must lie inside the grid.
class LevelState : public knSerializable2DArray<CellState> {
public:
    LevelState() = default;
    /// Every cell unset.
    LevelState(int nbColumns, int nbRows);

    CellState& At(Coords cell) { return (*this)[cell.y][cell.x]; }
    CellState At(Coords cell) const { return (*this)[cell.y][cell.x]; }

    /// What a tap makes of a state: unset, mercury, empty, and unset again.
    static CellState Cycle(CellState state);
    /// Taps a cell and answers its new state.
    CellState Cycle(Coords cell);

    LineCounts GetRowValues(int row) const;
    LineCounts GetColValues(int column) const;
    LineCells GetCellsPerType(int index, LineKind kind) const;

    int GetNbValuesSet() const;
    bool HasAtLeastOneCellSet() const;

    bool operator==(const LevelState& other) const;
};

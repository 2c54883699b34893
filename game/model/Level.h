#pragma once

#include "framework/save/kn2DArray.h"
#include "game/model/CellState.h"
#include "game/model/Glazik.h"
#include "game/model/LevelDef.h"
#include "game/model/RowColState.h"

#include <cstdint>
#include <vector>

class LevelState;

/// The outcome of the win test. True when the mercury is exactly the solution's, whether or not the other cells have
/// been marked empty.
struct LevelVerdict {
    bool correct = true;
    /// Every number is shown and equals the mercury of its line.
    bool numbers_met = true;
    /// The solution's empty cells, row by row, split by whether the player has marked them so.
    std::vector<Coords> empty_not_marked;
    std::vector<Coords> empty_marked;

    explicit operator bool() const { return correct; }
};

/// One puzzle: its glaziks, its solution and the numbers beside its rows and columns. It never changes once built, and
/// judges a player's grid of the same size.
///
/// A faulty definition is reported and yields a level that is safe to use: a glazik that leaves the grid or crosses an
/// earlier one is left out whole, and an impossible size gives a level without cells.
class Level {
public:
    static constexpr int HIDDEN_NUMBER = -1;
    /// Far beyond what a screen can show; it keeps a damaged file from claiming all the memory.
    static constexpr int MAX_SIZE = 256;

    explicit Level(const LevelDef& def);
    /// Bit i of a mask hides the number of line i.
    Level(int width, int height, std::vector<Glazik> list, std::uint32_t rowMask = 0, std::uint32_t columnMask = 0);

    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    /// Null for a cell that a faulty definition left uncovered.
    const Glazik* GetGlazik(Coords cell) const { return owners[cell.y][cell.x]; }
    CellState GetSolution(Coords cell) const { return solution[cell.y][cell.x]; }
    GlazikSection GetGlazikSection(Coords cell) const;

    /// `lenient` lets a line with the right amount of mercury pass as complete while cells are still unset.
    RowColState GetRowState(const LevelState& state, int row, bool lenient) const;
    RowColState GetColState(const LevelState& state, int column, bool lenient) const;

    LevelVerdict IsCorrect(const LevelState& state) const;
    /// The cells that are set and differ from the solution, row by row.
    std::vector<Coords> GetIncorrectCoords(const LevelState& state) const;

    /// Prints nothing; a place to hang a dump on while debugging.
    void DEBUG_Print(const LevelState&) const {}

    std::vector<Glazik> glaziks;
    int w = 0;
    int h = 0;
    /// Both grids are addressed [y][x].
    kn2DArray<const Glazik*> owners;
    kn2DArray<CellState> solution;
    /// The mercury of each line in the solution, or `HIDDEN_NUMBER`.
    std::vector<int> row_numbers;
    std::vector<int> column_numbers;

private:
    void _Init(int width, int height, std::vector<Glazik> list, std::uint32_t rowMask, std::uint32_t columnMask);
    bool _HasRoomFor(const Glazik& glazik) const;
    void _Place(Glazik glazik);
    void _ReportUncoveredCells() const;
    static RowColState _RowColState(bool hidden, int empty, int mercury, int number, int length, bool lenient);
};

#pragma once

#include "game/play/Undo.h"

class GlazikSprites;

/// The line of cells under a drag. They all show the next state of the cell where it began, but only on the board:
/// the player's grid stays as it is until the stroke is committed, so a stroke can shrink again or be thrown away.
class Stroke {
public:
    /// Both must outlive the stroke.
    Stroke(LevelState& grid, GlazikSprites& pictures, Coords start);

    /// Lets the line end at that cell. True when that changed it.
    bool ReachTo(Coords end);

    int GetLength() const { return static_cast<int>(_line.size()); }

    /// Writes the line into the grid and returns what that has changed.
    std::vector<UndoMove> Commit();

    /// Has the board show the grid again.
    void Cancel();

private:
    std::vector<UndoMove> _GetChanges() const;

    LevelState& _grid;
    GlazikSprites& _pictures;
    Coords _start;
    CellState _target;
    std::vector<Coords> _line;
};

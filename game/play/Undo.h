#pragma once

#include "framework/core/knManager.h"
#include "game/model/CellState.h"
#include "game/model/Coords.h"

#include <deque>
#include <vector>

class FullGrid;
class LevelState;

struct UndoMove {
    Coords cell;
    CellState previous;
};

/// The changes that the player can take back, in groups: one drag, or one tap on a number, is undone in one step.
class Undo : public knManager {
public:
    static constexpr std::size_t MAX_GROUPS = 150;

    void Reset() { _groups.clear(); }

    /// An empty group is not kept.
    void AddMoves(std::vector<UndoMove> moves);
    void AddMove(Coords cell, CellState previous) { AddMoves({{cell, previous}}); }

    /// Takes the newest group back, on the board too when one is given. False when there is none.
    bool Clicked(LevelState& grid, FullGrid* board);

private:
    std::deque<std::vector<UndoMove>> _groups;
};

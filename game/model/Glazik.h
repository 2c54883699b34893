#pragma once

#include "game/model/Coords.h"
#include "game/model/Direction.h"

#include <vector>

enum class GlazikSection { Bulb = 0, Middle = 1, Tip = 2 };

/// One straight tube of a puzzle. Mercury rises in it from the bulb, without a gap.
struct Glazik {
    Glazik(int bulbX, int bulbY, Direction towardsTip, int nbCells, int nbFilled);

    /// The bulb.
    int x;
    int y;
    int length;
    Direction direction;
    /// How many cells, from the bulb on, hold mercury in the solution.
    int filled;
    /// The place in its level's list; -1 until a level has taken it.
    int index = -1;
    /// Bulb first.
    std::vector<Coords> cells;

private:
    void _ComputeCoords();
};

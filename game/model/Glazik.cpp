/*
 * Lays out a tube's cells from its bulb: (2,3) pointing Up with 3 cells gives (2,3), (2,2), (2,1).
 */
#include "game/model/Glazik.h"

#include <algorithm>

Glazik::Glazik(int bulbX, int bulbY, Direction towardsTip, int nbCells, int nbFilled)
    : x(bulbX), y(bulbY), length(nbCells), direction(towardsTip), filled(nbFilled) {
    _ComputeCoords();
}

void Glazik::_ComputeCoords() {
    // A negative length would become a huge size here and throw; clamped, it gives no cells.
    cells.reserve(std::max(length, 0));
    for (int i = 0; i < length; ++i)
        cells.push_back({x + i * GetXDisplacement(direction), y + i * GetYDisplacement(direction)});
}

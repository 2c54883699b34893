/*
 * Lists the cells between two positions along one axis, and prints a position.
 */
#include "game/model/Coords.h"

#include "framework/core/knLog.h"

#include <ostream>

std::vector<Coords> Coords::FindListOfCoordsInLine(Coords to) const {
    if (*this == Invalid || to == Invalid) {
        knLog::Error("Invalid parameters");
        return {};
    }

    // The column decides the axis: from (1,2) to (3,5) the cells are (1,2), (2,2) and (3,2). Equal
    // ends give one cell.
    int Coords::*const axis = x != to.x ? &Coords::x : &Coords::y;
    std::vector<Coords> cells{*this};
    for (Coords cell = *this; cell.*axis != to.*axis;) {
        cell.*axis += cell.*axis < to.*axis ? 1 : -1;
        cells.push_back(cell);
    }
    return cells;
}

std::ostream& operator<<(std::ostream& stream, Coords cell) {
    return stream << "X:" << cell.x << " Y:" << cell.y;
}

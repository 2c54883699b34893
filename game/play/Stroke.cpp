/*
 * Previews a drag on the board and writes it to the grid only on Commit. Because the grid keeps
 * the old states meanwhile, it serves as the source for restoring cells and for the undo list.
 */
#include "game/play/Stroke.h"

#include "game/model/LevelState.h"
#include "game/play/GlazikSprites.h"

#include <algorithm>

Stroke::Stroke(LevelState& grid, GlazikSprites& pictures, Coords start)
    : _grid(grid), _pictures(pictures), _start(start), _target(LevelState::Cycle(grid.At(start))) {}

bool Stroke::ReachTo(Coords end) {
    std::vector<Coords> line = _start.FindListOfCoordsInLine(end);
    if (line == _line)
        return false;

    // Only cells that left or joined the line are redrawn. Those that left get their picture from
    // the untouched grid.
    for (const Coords cell : _line) {
        if (std::ranges::count(line, cell) == 0)
            _pictures.UpdateSprite(cell, _grid.At(cell), true);
    }
    for (const Coords cell : line) {
        if (std::ranges::count(_line, cell) == 0)
            _pictures.UpdateSprite(cell, _target, true);
    }
    _line = std::move(line);
    return true;
}

std::vector<UndoMove> Stroke::Commit() {
    std::vector<UndoMove> changes = _GetChanges();
    for (const UndoMove& change : changes)
        _grid.At(change.cell) = _target;
    return changes;
}

void Stroke::Cancel() {
    for (const UndoMove& change : _GetChanges())
        _pictures.UpdateSprite(change.cell, change.previous, true);
}

std::vector<UndoMove> Stroke::_GetChanges() const {
    std::vector<UndoMove> changes;
    for (const Coords cell : _line) {
        // Cells already in the target state are left out, so undo never records a change that was
        // none.
        if (_grid.At(cell) != _target)
            changes.push_back({cell, _grid.At(cell)});
    }
    return changes;
}

/*
 * Stores the earlier states of changed cells, newest group last, and drops the oldest group once
 * there are more than 150.
 */
#include "game/play/Undo.h"

#include "game/model/LevelState.h"
#include "game/model/Sounds.h"
#include "game/play/FullGrid.h"

void Undo::AddMoves(std::vector<UndoMove> moves) {
    if (moves.empty())
        return;
    _groups.push_back(std::move(moves));
    if (_groups.size() > MAX_GROUPS)
        _groups.pop_front();
}

bool Undo::Clicked(LevelState& grid, FullGrid* board) {
    if (_groups.empty())
        return false;

    // States are restored in the order of recording, so a group should hold a cell only once;
    // otherwise its later state would win.
    for (const UndoMove& move : _groups.back()) {
        grid.At(move.cell) = move.previous;
        if (board)
            board->GetGlazikSprites().UpdateSprite(move.cell, move.previous, true);
    }
    _groups.pop_back();
    if (Sounds::Get)
        Sounds::Play(SoundType::ButtonNormal);
    return true;
}

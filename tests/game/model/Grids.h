#pragma once

#include "game/model/LevelState.h"

#include <string_view>
#include <vector>

/// A player's grid drawn as text, one string a row: '#' is mercury, 'x' is empty and '.' is unset.
inline LevelState DrawGrid(const std::vector<std::string_view>& rows) {
    LevelState state(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    auto cell = state.Cells().begin();
    for (const std::string_view row : rows)
        for (const char mark : row)
            *cell++ = mark == '#' ? CellState::Mercury : mark == 'x' ? CellState::Empty : CellState::Unset;
    return state;
}

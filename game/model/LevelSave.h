#pragma once

#include "framework/save/knSerializable.h"
#include "game/model/LevelState.h"
#include "game/model/LevelStats.h"

#include <string>
#include <string_view>

class Pack;

/// A level that was left unfinished. Two records are equal when they are of the same level.
struct LevelSave : knSerializable {
    static constexpr int NO_LEVEL = -1;

    explicit LevelSave(const Pack* pack = nullptr, int level = NO_LEVEL);

    bool IsOf(std::string_view packId, int level) const { return pack_id == packId && level_id == level; }
    bool operator==(const LevelSave& other) const { return IsOf(other.pack_id, other.level_id); }

    std::string pack_id;
    int level_id;
    /// The player's grid.
    LevelState state;
    /// The grid that the player has bookmarked.
    LevelState custom_state;
    LevelStats stats;
};

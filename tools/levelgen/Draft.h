#pragma once

#include "game/model/Glazik.h"
#include "game/model/LevelDef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

/// One of the eight ways to lay a square on itself: a left-right flip or none, then clockwise quarter turns.
struct Motion {
    bool mirrored = false;
    int quarter_turns = 0;

    Glazik Apply(const Glazik& glazik, int size) const;
};

/// A square level in the making. Unlike a `Level` it can be changed.
struct Draft {
    int size = 0;
    std::vector<Glazik> glaziks;
    std::uint32_t row_mask = 0;
    std::uint32_t column_mask = 0;

    LevelDef ToLevelDef() const;

    /// Equal for two drafts exactly when one is the other turned or mirrored, whichever numbers they hide.
    std::string Fingerprint() const;
};

/// Puts the bulbs in reading order. The solver takes glaziks in list order, so hints then move down the board.
void SortByBulb(std::vector<Glazik>& glaziks);

} // namespace levelgen

#pragma once

#include "framework/save/knSerializable.h"

/// What a level has cost the player so far.
struct LevelStats : knSerializable {
    LevelStats();

    void Reset() { *this = {}; }

    /// Seconds played.
    float time = 0;
    int undos = 0;
    int hints = 0;
};

#pragma once

#include "framework/save/knSerializable.h"

/// What no copy holds: the level of a progress that was never loaded.
inline constexpr int NOTHING = -1;

/// The least that a save can hold, so that a test of the save files tells its copies apart by one number.
struct Progress : knSerializable {
    int level;

    explicit Progress(int initial = NOTHING) : level(initial) { _AddField("level", level); }
};

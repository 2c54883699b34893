#pragma once

#include "framework/save/knSerializable.h"

/// What the rating prompt remembers.
struct RateUsData : knSerializable {
    static constexpr int LEVELS_BEFORE_FIRST_DISPLAY = 23;

    RateUsData();

    /// Resets the saved members only.
    void Clear();

    bool rated = false;
    int levels_to_complete_until_display = LEVELS_BEFORE_FIRST_DISPLAY;
    bool refused_forever = false;

    // Not saved.
    bool skipped_this_run = false;
    int levels_completed_this_run = 0;
};

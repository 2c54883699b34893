#pragma once

#include "framework/save/knSerializable.h"

#include <vector>

/// What the prompt that teaches zooming remembers.
struct ZoomPopupData : knSerializable {
    ZoomPopupData();

    void Clear() { *this = {}; }

    std::vector<int> sizes_played;
    int successive_levels_without_zoom = 0;
    int times_displayed_hint = 0;

    // Not saved.
    bool shown_this_run = false;
};

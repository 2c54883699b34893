#pragma once

#include "engine/system/Color.h"
#include "game/model/Fonts.h"

#include <cstdint>

/// How the numbers beside the rows and columns are drawn. `Brox` fills in both sets at start-up.
struct ContrastParams {
    static ContrastParams Normal;
    /// For the high-contrast setting.
    static ContrastParams High;

    /// Of the tick, the cross and the backgrounds that show a line's state.
    std::uint8_t mark_opacity = engine::OPAQUE;
    std::uint8_t number_opacity = engine::OPAQUE;
    /// Added to the height at which a number sits in its background.
    float number_offset = 0;
    /// Of the numbers, the tick and the cross.
    engine::Color3B color = engine::WHITE;
    float number_scale = 1;
    /// For `knLoc::GetFont`.
    int font_index = GRID_NUMBERS_FONT;
};

inline ContrastParams ContrastParams::Normal;
inline ContrastParams ContrastParams::High;

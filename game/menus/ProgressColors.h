#pragma once

#include "engine/system/Color.h"

/// What is complete, on the pack tiles and in the level grid.
inline constexpr engine::Color3B PROGRESS_HEADER_GREEN{81, 135, 39};
/// The completed part of a bar that is under way, and a level that is still to be solved.
inline constexpr engine::Color3B PROGRESS_HEADER_BLUE{0, 129, 246};
/// The part of a bar that is left.
inline constexpr engine::Color3B PROGRESS_HEADER_DARK_BLUE{10, 40, 72};
inline constexpr engine::Color3B PROGRESS_TEXT_GRAY{200, 200, 205};

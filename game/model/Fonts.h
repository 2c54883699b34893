#pragma once

/// The indexes, for `knLoc::GetFont`, of the fonts that `Brox` adds after the language's own.
inline constexpr int LEVEL_NUMBERS_FONT = 1;
inline constexpr int GRID_NUMBERS_FONT = 2;

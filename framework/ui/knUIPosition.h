#pragma once

/// A place on the vertical axis: of a popup on the screen, of a slice in a background, of an item in a stack.
enum class knUIPosition {
    Top = 0,
    Middle = 1,
    Bottom = 2,
    MiddleShifted = 4, ///< Popups only: raised by their offset, in heights of their background.
    TopLowered = 5,    ///< Popups only: lowered by their offset, in heights of the safe area.
};

#pragma once

/// How a row or a column of the player's grid stands against its number.
enum class RowColState {
    Hidden = 0,
    TooMany = 1,
    TooFew = 2, ///< Short of mercury, with no unset cell left.
    Undecided = 3,
    Complete = 4,
};

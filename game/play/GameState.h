#pragma once

/// Where the play screen is in the course of a level.
enum class GameState {
    None = 0,
    LoadLevel = 1,
    StartAnimation = 2,
    Playing = 3,
    Solved = 4, ///< The success animation runs.
    EndOfLevel = 7,
};

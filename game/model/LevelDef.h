#pragma once

#include <string>

/// A level as its pack stores it. `Level` makes a puzzle of it.
struct LevelDef {
    int width = 0;
    int height = 0;
    /// The glaziks and the masks of the hidden numbers; see "Levels" in docs/formats.md.
    std::string text;
};

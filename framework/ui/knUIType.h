#pragma once

/// What sort of control a UI message comes from. The game picks the feedback sound by it.
enum class knUIType {
    Advance = 0,
    Back = 1,
    Normal = 2,
    Popup = 3, ///< A popup that opens; its message is empty.
    Silent = 4,
};

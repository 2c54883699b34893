#pragma once

#include "engine/system/Geometry.h"

namespace engine {

enum class TouchKind {
    Finger,
    Gesture, ///< Made up by the host to act out a pinch or a scroll; no node is asked about it.
};

/// What a node answers when it is offered a new touch.
enum class TouchClaim {
    None,
    Shared,    ///< The node follows the touch, and no other node is asked.
    Exclusive, ///< As Shared, and the touch is captured: it is left out of the list of touches.
};

/// A finger on the screen. Both locations are in design units.
struct Touch {
    int id = 0;
    Vec2 location;         ///< y up
    Vec2 location_in_view; ///< y down
    bool captured = false;
};

} // namespace engine

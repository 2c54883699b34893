#pragma once

#include "framework/ui/knUILayout.h"
#include "framework/ui/knUILayoutable.h"

/// The two layouts between which `GMMainMenu::ShowNode` and `HideNode` move a node.
inline constexpr const char* ONSCREEN = "onscreen";
inline constexpr const char* OFFSCREEN = "offscreen";

/// Registers a layout named ONSCREEN and, as OFFSCREEN, a copy of it that `moveAway` has changed.
template <class MoveAway>
void AddOnOffLayouts(knUILayoutable* node, knUILayout* onscreen, MoveAway moveAway) {
    knUILayout* offscreen = onscreen->Clone(OFFSCREEN);
    moveAway(*offscreen);
    node->AddLayout(onscreen);
    node->AddLayout(offscreen);
}

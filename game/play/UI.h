#pragma once

#include "engine/system/Color.h"
#include "framework/ui/knTween.h"

#include <string>

namespace engine {
class Menu;
}
class knUILayoutableMenuItemSprite;

/// The game's large coloured buttons, each with an icon and a text, and what else its screens have in common.
class UI {
public:
    static constexpr const char* ORANGE = "orange";
    static constexpr const char* GREEN = "green";
    static constexpr const char* YELLOW = "yellow";
    static constexpr const char* BLUE = "blue";

    /// Of the texts in and under the play screen's bar.
    static constexpr engine::Color3B LIGHT_BLUE{3, 153, 250};

    static constexpr int ICON_TAG = 10;
    static constexpr int LABEL_TAG = 20;

    /// A highlighted button has a larger text and a pulsing icon. The button is named after its message.
    static knUILayoutableMenuItemSprite* CreateButton(engine::Menu* menu, const std::string& color,
                                                      const std::string& icon, const std::string& text,
                                                      const std::string& message, bool highlighted);

    static void SetIcon(knUILayoutableMenuItemSprite* button, const std::string& name);

    /// Scales a node to `peak` and back to 1, each way in `halfDuration`.
    static engine::TimedAction* CreatePulse(float peak, float halfDuration, knTweenType type);
};

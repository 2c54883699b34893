#pragma once

#include "framework/core/knLanguage.h"

#include <string>

class knUILayoutableNode;
class knUIPopup;

/// The popup with a button for each language. Texts and fonts are loaded only at start-up, so a choice is saved and,
/// once the player has been told, ends the application.
class LanguageSelection {
public:
    /// Heads the UI messages of both its popups.
    static constexpr std::string_view MESSAGE_PREFIX = "language_";

    /// Not opened.
    static knUIPopup* Popup();

    static bool UICallback(const std::string& message);

private:
    static void _FillAdditionalNode(knUILayoutableNode* node);
    static void _LanguageSelected(knLanguage language);
};

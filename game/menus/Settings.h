#pragma once

#include "framework/ui/knUILayoutableNode.h"

namespace engine {
class MenuItemSprite;
}

/// The content of the settings screen: a box of options above a box of credits.
class Settings : public knUILayoutableNode {
public:
    /// Heads the UI messages of its buttons.
    static constexpr std::string_view MESSAGE_PREFIX = "settings:";

    Settings();

    static Settings* create() { return engine::make<Settings>(); }

    /// Makes the toggles show the saved settings.
    void SetIcons();

    /// Takes the messages that open its popups or come from them, without their prefix.
    bool UICallback(const std::string& message);

private:
    void _AddOptionsBox();
    void _AddCreditsBox();
    /// Without a title the box has no header.
    engine::Node* _CreateBox(const std::string& background, const std::string& header, const std::string& title,
                             engine::Node* content) const;
    engine::Node* _CreateHeader(const std::string& picture, const std::string& title) const;

    /// The size of a toggle, in which every distance of the screen is counted.
    engine::Size _unit;
    engine::MenuItemSprite* _sound_button = nullptr;
    engine::MenuItemSprite* _contrast_button = nullptr;
    engine::MenuItemSprite* _left_handed_button = nullptr;
};

#pragma once

#include <string>

class knUIPopup;

/// The popup that switches automatic completion on and off. It is found by its name whenever it is needed, since the
/// settings screen that opened it may be rebuilt while it is open.
class AutoHintsUI {
public:
    /// Heads its UI messages, behind the prefix of the settings.
    static constexpr std::string_view MESSAGE_PREFIX = "autohints:";

    /// Not opened.
    static knUIPopup* Popup();
    static void OpenPopup();

    /// Takes a message without either prefix.
    static bool UICallback(const std::string& message);

private:
    static void _RefreshButtons();
};

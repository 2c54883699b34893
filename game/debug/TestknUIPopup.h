#pragma once

#include "framework/core/knGameMode.h"

/// A screen with one button for each kind of popup, to try the options of knUIPopup and the game's own popups without
/// playing up to them. It is entered and left from the overlay's page "MiscUI".
class TestknUIPopup : public knGameMode {
public:
    static constexpr const char* MENU_NAME = "TestknUIPopup menu";

    void Install() override;

    /// Accepts every message, so that the popups' buttons close them and do nothing else.
    bool UICallback(const std::string&) override { return true; }
};

#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/ui/knUIType.h"

#include <functional>

namespace engine {
class Node;
}

class knUILayoutableMenu;
class knUILayoutableMenuItemSprite;

/// The one entry of UI messages, and the factory of the buttons that send them. A message is a text, by custom an
/// owner's name, a colon and an action.
class knUI : public knManager, public knSingleton<knUI> {
public:
    static constexpr const char* BACK_MESSAGE = "kngame:back";
    static constexpr const char* QUIT_POPUP_NAME = "quit_popup";

    knUI() : knSingleton(this) {}
    /// Puts the toolkit's program-wide state back as it was at the start.
    ~knUI() override;

    /// Closes the popup that the message names, then hands it to whom it concerns: the popups for the back key, the ad
    /// manager, or else the application. False when nobody handled it.
    static bool UICallback(const std::string& message, knUIType type);
    static void ShowQuitPopup();
    /// Fills knUIPopupButtons in the current language.
    static void SetupButtonsDef();
    static void OnResolutionChanged();

    /// `parent` may be null.
    static knUILayoutableMenu* CreateMenu(engine::Node* parent, const std::string& name = {});
    /// `image` is read as by knUILayoutableMenuItemSprite::createSpritesFromSpriteFrameOrAnim.
    static knUILayoutableMenuItemSprite* CreateButton(engine::Node* menu, const std::string& image,
                                                      std::function<void()> callback);
    static knUILayoutableMenuItemSprite* CreateButton(engine::Node* menu, const std::string& image,
                                                      const std::string& message, knUIType type);
};

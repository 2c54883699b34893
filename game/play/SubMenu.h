#pragma once

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class knUILayoutableMenuItemSprite;
class knUILayoutableNode;

/// The nodes of the in-game menu's sub-menu: a panel of five buttons that drops from behind the bar, over a dimmed
/// screen. `InGameMenu` decides when it is open.
class SubMenu {
public:
    static constexpr int INPUT_LAYER = 1;

    /// `onTapOutside` runs for a tap that hits no button while the panel is shown and no popup is open.
    SubMenu(engine::Node* parent, std::function<void()> onTapOutside);
    SubMenu(const SubMenu&) = delete;
    SubMenu& operator=(const SubMenu&) = delete;
    ~SubMenu();

    void Layout(float barHeight);
    void Show();
    void Hide();
    void UpdateSoundIcon();

private:
    void _CreatePanel(engine::Node* parent);

    engine::Ref<knUILayoutableNode> _panel;
    engine::Size _panel_size;
    engine::Ref<knUILayoutableMenuItemSprite> _sound_button;
    engine::Ref<engine::Sprite> _dimmer;
    engine::Ref<engine::Menu> _closer_menu;
    engine::Ref<engine::MenuItem> _closer;
    bool _shown = false;
};

#pragma once

#include "engine/system/Geometry.h"
#include "engine/system/Ref.h"
#include "framework/core/knManager.h"

#include <memory>

namespace engine {
class Sprite;
}
class knLabel;
class knUILayoutableMenu;
class knUILayoutableMenuItemSprite;
class knUILayoutableNode;
class Pack;
class SubMenu;

/// The play screen's top bar, the tab under it that tells the grid's size, and the sub-menu that drops
/// from it. What the bar leaves of the screen is the board's area.
class InGameMenu : public knManager {
public:
    enum class State {
        Hidden = 0,
        Reduced = 1, ///< Without the undo and hint buttons.
        Full = 2,
    };

    InGameMenu();
    ~InGameMenu() override;

    void Install() override;
    void Uninstall() override;

    /// Places everything for the present screen, at once.
    void Layout();

    State GetState() const { return _state; }
    void SetState(State state, bool animate, float delay);

    void SetLevelInfo(const Pack* pack, int width, int height, bool hard);

    /// Whether the size tab comes in with the bar.
    void ShowSize(bool show);

    bool IsSubMenuOpen() const { return _sub_menu_open; }
    void OpenSubMenu();
    void CloseSubMenu();
    void ToggleSubMenu();
    void UpdateSoundIcon();

    /// In screen units, and in viewport units.
    const engine::Rect& GetBoardArea() const { return _board_area; }
    const engine::Rect& GetNormalizedBoardArea() const { return _normalized_board_area; }

private:
    void _CreateBar();
    void _CreateSizeTab();
    void _LayoutPackName();

    State _state = State::Hidden;
    bool _sub_menu_open = false;
    bool _show_size = true;

    engine::Ref<knUILayoutableNode> _bar;
    engine::Ref<engine::Sprite> _bar_picture;
    engine::Ref<knUILayoutableMenu> _bar_menu;
    engine::Ref<knUILayoutableMenuItemSprite> _sub_menu_button;
    engine::Ref<knUILayoutableMenuItemSprite> _undo_button;
    engine::Ref<knUILayoutableMenuItemSprite> _hint_button;
    engine::Ref<knLabel> _pack_heading;
    engine::Ref<knLabel> _pack_short_name;

    engine::Ref<knUILayoutableNode> _size_tab;
    engine::Ref<knLabel> _size_label;
    engine::Ref<engine::Sprite> _hard_badge;

    std::unique_ptr<SubMenu> _sub_menu;

    engine::Rect _board_area;
    engine::Rect _normalized_board_area;
};

#pragma once

#include "engine/system/Ref.h"
#include "framework/core/knManager.h"
#include "framework/core/knResolutionChangeListener.h"
#include "game/menus/Screen.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class GMMainMenu;
class knUILayoutableNode;

/// The row of tabs at the foot of the main menu. The bar is a child of the scene, above the menu, and only the upper
/// half of its picture is on screen.
class NavBar : public knManager, public knResolutionChangeListener {
public:
    explicit NavBar(GMMainMenu& menu);
    ~NavBar() override;

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    void OnResolutionChange() override;

    void Show(float delay);
    void Hide();

    /// Of the part that shows.
    int GetHeightInPixels() const;

    /// As a tap on that screen's tab.
    void GoTo(Screen screen, bool daily);

private:
    /// Both are null in the empty slot.
    struct Item {
        engine::Node* on = nullptr;
        engine::Node* off = nullptr;
    };

    void _CreateNBI(const std::string& name, std::function<void()> action);
    void _PlaceItems();
    void _SetLayouts();
    std::size_t _GetSelectedSlot() const;
    void _RefreshSelection();

    GMMainMenu& _menu;
    engine::Ref<knUILayoutableNode> _bar;
    engine::Node* _background = nullptr;
    engine::Node* _margins = nullptr;
    engine::Node* _buttons = nullptr;
    engine::Node* _marker = nullptr;
    std::vector<Item> _items;
    bool _shown = false;
};

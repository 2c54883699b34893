#pragma once

#include "engine/scene/MenuItem.h"

#include <optional>

namespace engine {

/// Turns touches into presses of those of its children that are MenuItems. It follows one finger at a time, and only
/// on the item where that landed: sliding off lets the item up, and lifting while over it activates it.
/// A menu starts at (0, 0) with no size, and its anchor does not move its children.
class Menu : public Node {
public:
    Menu();

    static Menu* create() { return make<Menu>(); }

    /// Disabling releases a held item without firing it.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// Releases a held item without firing it, and stops following its finger.
    void letGo();

protected:
    void onExit() override;
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    enum class Reach { OwnBox, TouchArea };

    struct Hold {
        int touch_id;
        Ref<MenuItem> item;
    };

    bool takesTouches() const { return _enabled && isVisibleWithAncestors(); }
    bool isHeldBy(const Touch& touch) const { return _hold && _hold->touch_id == touch.id; }
    bool isOnHeldItem(const Touch& touch) const;
    MenuItem* findItem(Vec2 point, Reach reach) const;
    bool hitsItemOfSibling(Vec2 point) const;

    bool _enabled = true;
    std::optional<Hold> _hold;
};

} // namespace engine

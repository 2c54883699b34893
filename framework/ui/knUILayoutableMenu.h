#pragma once

#include "engine/scene/Menu.h"
#include "framework/ui/knButtonLayerListener.h"
#include "framework/ui/knUILayoutableKind.h"

/// A menu with layouts, whose buttons react only while its input layer is the current one. It starts at (0, 0) with
/// no size, so its buttons are placed in the coordinates of its parent.
class knUILayoutableMenu : public knUILayoutableKind<engine::Menu>, public knButtonLayerListener {
public:
    explicit knUILayoutableMenu(std::string name = {});

    static knUILayoutableMenu* create(std::string name = {}) {
        return engine::make<knUILayoutableMenu>(std::move(name));
    }

    void SetEnable(bool enable) override { setEnabled(enable); }
};

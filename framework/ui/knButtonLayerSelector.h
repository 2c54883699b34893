#pragma once

#include "engine/system/SafeList.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <limits>

class knButtonLayerListener;

/// Decides which input layer takes input: the highest of the active ones, or 0. A popup activates its layer, and so
/// silences the buttons, scrollers and pinches of the screen beneath.
class knButtonLayerSelector : public knManager, public knSingleton<knButtonLayerSelector> {
public:
    /// The layer of the screens themselves.
    static constexpr int BASE_LAYER = 0;
    /// No menu on this layer is ever enabled.
    static constexpr int NO_LAYER = -1;
    static constexpr int ALL_MENUS_DISABLED = std::numeric_limits<int>::max();

    knButtonLayerSelector() : knSingleton(this) {}

    /// NO_LAYER from the registration of a listener until the next change or update.
    int GetCurrentLayer() const { return _current_layer; }

    /// A layer stays active until it has been removed as often as it was added.
    void Add(int layer);
    void Remove(int layer);
    void DisableAllMenus(bool disable);

    void AddListener(knButtonLayerListener* listener);
    void RemoveListener(knButtonLayerListener* listener);

    void Update(float dt) override;

private:
    void _UpdateCurLayer();
    void _UpdateListener(knButtonLayerListener& listener) const;

    int _current_layer = BASE_LAYER;
    std::vector<int> _active_layers;
    engine::SafeList<knButtonLayerListener*> _listeners;
    bool _dirty = false;
};

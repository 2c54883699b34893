#include "framework/ui/knButtonLayerSelector.h"

#include "framework/ui/knButtonLayerListener.h"

#include <utility>

void knButtonLayerSelector::Add(int layer) {
    _active_layers.push_back(layer);
    _UpdateCurLayer();
    _dirty = true;
}

void knButtonLayerSelector::Remove(int layer) {
    if (const auto found = std::ranges::find(_active_layers, layer); found != _active_layers.end())
        _active_layers.erase(found);
    _UpdateCurLayer();
    _dirty = true;
}

void knButtonLayerSelector::DisableAllMenus(bool disable) {
    // The list is asked rather than the current layer, which is unknown just after a menu has been made.
    const bool disabled = std::ranges::count(_active_layers, ALL_MENUS_DISABLED) > 0;
    if (disable && !disabled)
        Add(ALL_MENUS_DISABLED);
    else if (!disable && disabled)
        Remove(ALL_MENUS_DISABLED);
}

void knButtonLayerSelector::AddListener(knButtonLayerListener* listener) {
    // The listener's owner has yet to set its layer. Forgetting the current one makes the next update tell everybody.
    _listeners.add(listener);
    _current_layer = NO_LAYER;
    _dirty = true;
}

void knButtonLayerSelector::RemoveListener(knButtonLayerListener* listener) {
    _listeners.remove(listener);
}

void knButtonLayerSelector::Update(float) {
    if (std::exchange(_dirty, false))
        _UpdateCurLayer();
}

void knButtonLayerSelector::_UpdateCurLayer() {
    int highest = BASE_LAYER;
    for (const int layer : _active_layers)
        highest = std::max(highest, layer);
    if (std::exchange(_current_layer, highest) != highest)
        _listeners.forEach([this](knButtonLayerListener* listener) { _UpdateListener(*listener); });
}

void knButtonLayerSelector::_UpdateListener(knButtonLayerListener& listener) const {
    listener.SetEnable(listener.GetInputLayer() == _current_layer);
}

#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

/// A button: a child of a Menu that calls back when it is tapped. This base has a size and no picture. Its anchor
/// starts at the centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    explicit MenuItem(Callback callback);

    static MenuItem* create(Callback callback) { return make<MenuItem>(std::move(callback)); }

    void setCallback(Callback callback) { _callback = std::move(callback); }

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// The area that takes touches is the content box scaled about its centre by this factor, 1 to begin with.
    float getTouchScale() const { return _touch_scale; }
    void setTouchScale(float scale) { _touch_scale = scale; }

    /// Whether the point lies in the content box scaled about its centre.
    bool containsWorldPoint(Vec2 point, float scale = 1) const;

    bool isPressed() const { return _pressed; }
    void setPressed(bool pressed);

    /// Runs the callback, which is free to destroy the item.
    void activate();

protected:
    /// An override calls its base first.
    virtual void onPress() { onStateChanged(); }
    virtual void onRelease() { onStateChanged(); }

    /// The item has been pressed, released, enabled or disabled.
    virtual void onStateChanged() {}

private:
    Callback _callback;
    float _touch_scale = 1;
    bool _enabled = true;
    bool _pressed = false;
};

} // namespace engine

/*
 * Keeps a button's enabled and pressed flags, tells its subclasses of changes through hooks, and
 * runs the callback on activation.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem::MenuItem(Callback callback) : _callback(std::move(callback)) {
    setAnchorPoint(CENTER);
}

void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
    onStateChanged();
}

bool MenuItem::containsWorldPoint(Vec2 point, float scale) const {
    const Size area = getContentSize() * scale;
    // A 100 by 40 box at scale 1.5 gives an area of 150 by 60 that starts at (-25, -10).
    return Rect{getContentSize().at(CENTER) - area.at(CENTER), area}.contains(convertToNodeSpace(point));
}

void MenuItem::setPressed(bool pressed) {
    // A repeated value stops here, so the hooks run only on a real change.
    if (std::exchange(_pressed, pressed) == pressed)
        return;
    if (pressed)
        onPress();
    else
        onRelease();
}

void MenuItem::activate() {
    // The callback may replace itself as well as remove the item.
    const Ref<MenuItem> self = this;
    if (const Callback callback = _callback; callback && _enabled)
        callback();
}

} // namespace engine

/*
 * Lets one touch at a time press an item of the menu and activates the item if the touch ends on
 * it. A touch that begins on an item sets the hold, which the later touch events check before they
 * act. Ending, cancelling, disabling and leaving the scene all release it through letGo().
 */
#include "engine/scene/Menu.h"

namespace engine {

Menu::Menu() {
    ignoreAnchorForPosition();
    setAnchorPoint(CENTER);
    setTouchEnabled(true);
}

void Menu::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled)
        letGo();
}

void Menu::onExit() {
    letGo();
    Node::onExit();
}

TouchClaim Menu::onTouchBegan(const Touch& touch) {
    if (_hold || !takesTouches())
        return TouchClaim::None;

    // An item's own box goes before any enlarged touch area, in this menu and then in its
    // siblings, so a near miss never takes a neighbour's direct hit.
    MenuItem* item = findItem(touch.location, Reach::OwnBox);
    if (!item) {
        item = findItem(touch.location, Reach::TouchArea);
        if (!item || hitsItemOfSibling(touch.location))
            return TouchClaim::None;
    }
    _hold = {touch.id, item};
    item->setPressed(true);
    return TouchClaim::Shared;
}

// Sliding off releases the look of the item but keeps the hold, so sliding back presses it again.
void Menu::onTouchMoved(const Touch& touch) {
    if (isHeldBy(touch))
        _hold->item->setPressed(isOnHeldItem(touch));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!isHeldBy(touch))
        return;
    // This must come before letGo(), which empties the hold; the reference keeps the item alive
    // while it is activated.
    const Ref<MenuItem> tapped = isOnHeldItem(touch) ? _hold->item : nullptr;
    letGo();
    if (tapped)
        tapped->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (isHeldBy(touch))
        letGo();
}

bool Menu::isOnHeldItem(const Touch& touch) const {
    const MenuItem& item = *_hold->item;
    // The item may have been removed or hidden since the touch began.
    return item.getParent() == this && item.isVisibleWithAncestors() &&
           item.containsWorldPoint(touch.location, item.getTouchScale());
}

MenuItem* Menu::findItem(Vec2 point, Reach reach) const {
    // Backwards, so that of two overlapping items the later child wins.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() &&
            item->containsWorldPoint(point, reach == Reach::TouchArea ? item->getTouchScale() : 1))
            return item;
    }
    return nullptr;
}

bool Menu::hitsItemOfSibling(Vec2 point) const {
    return getParent() && std::ranges::any_of(getParent()->getChildren(), [&](const Node* sibling) {
               const auto* menu = dynamic_cast<const Menu*>(sibling);
               return menu && menu->takesTouches() && menu->findItem(point, Reach::OwnBox);
           });
}

void Menu::letGo() {
    if (const auto hold = std::exchange(_hold, std::nullopt))
        hold->item->setPressed(false);
}

} // namespace engine

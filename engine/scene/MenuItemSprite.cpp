/*
 * Keeps up to three image nodes as children and shows at most one of them, chosen by the item's
 * enabled and pressed flags.
 */
#include "engine/scene/MenuItemSprite.h"

namespace engine {
namespace {

constexpr int IMAGE_Z = -1;

} // namespace

MenuItemSprite::MenuItemSprite(Node* normal, Node* pressed, Node* disabled, Callback callback)
    : MenuItem(std::move(callback)) {
    setNormalImage(normal);
    setPressedImage(pressed);
    replaceImage(_disabled, disabled);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Callback callback) {
    return make<MenuItemSprite>(normal, pressed, nullptr, std::move(callback));
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normal, image);
    // Clearing the normal image leaves the content size as it was.
    if (image)
        setContentSize(image->getContentSize());
}

void MenuItemSprite::setPressedImage(Node* image) {
    replaceImage(_pressed_image, image);
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
    // Setting the same image again must not take it out of the tree, since removal would stop its
    // actions.
    if (slot == image)
        return;
    removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchorPoint(BOTTOM_LEFT);
        image->setPosition({});
        addChild(image, IMAGE_Z);
    }
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage() {
    // Disabled outranks pressed: an item that is both shows its disabled image or, without one,
    // the normal image, not the pressed one.
    const Node* special = !isEnabled() ? _disabled.get() : isPressed() ? _pressed_image.get() : nullptr;
    const Node* current = special ? special : _normal.get();
    for (Node* image : {_normal.get(), _pressed_image.get(), _disabled.get()}) {
        if (image)
            image->setVisible(image == current);
    }
}

} // namespace engine

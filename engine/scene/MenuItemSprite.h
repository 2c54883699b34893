#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

/// A button with an image for each of its states; any node can be an image, and the normal one stands in for a missing
/// one. The images are children, anchored at the button's origin and drawn beneath whatever else is added to it. The
/// button takes the size of its normal image.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(Node* normal, Node* pressed, Node* disabled, Callback callback);

    static MenuItemSprite* create(Node* normal, Node* pressed, Callback callback);

    Node* getNormalImage() const { return _normal; }
    Node* getPressedImage() const { return _pressed_image; }
    void setNormalImage(Node* image);
    void setPressedImage(Node* image);

protected:
    void onStateChanged() override { showCurrentImage(); }

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showCurrentImage();

    Ref<Node> _normal;
    Ref<Node> _pressed_image;
    Ref<Node> _disabled;
};

} // namespace engine

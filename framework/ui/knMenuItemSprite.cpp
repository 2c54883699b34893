/*
 * Adds a visible answer to a press on top of the engine's image button. SetMode stores which
 * answer to give; onPress and onRelease let the base class act first and then move the special
 * node or change the image's opacity. The place of rest is read at a press and not at setup, so
 * the node can still be laid out in between.
 */
#include "framework/ui/knMenuItemSprite.h"

#include "framework/core/knLog.h"

using namespace engine;

namespace {

/// How far the face of a button sinks in its pressed picture, in sizes of the picture.
constexpr Vec2 FACE_TRAVEL{0, -0.074f};

} // namespace

knMenuItemSprite* knMenuItemSprite::create(Node* normal, Node* pressed, Callback callback) {
    return make<knMenuItemSprite>(normal, pressed, nullptr, std::move(callback));
}

void knMenuItemSprite::SetMode(Mode mode, std::uint8_t releasedOpacity, std::uint8_t pressedOpacity) {
    _mode = mode;
    _released_opacity = releasedOpacity;
    _pressed_opacity = pressedOpacity;
}

void knMenuItemSprite::SetMode(Mode mode, Vec2 offset, Node* node) {
    _mode = mode;
    _move_offset = offset;
    _special_node = node ? node : getChildByTag(SPECIAL_NODE_TAG);
    if (mode != Mode::Move)
        return;
    // Forgetting the old place makes the next press measure again, with the new node and offset.
    _rest_position.reset();
    if (!_special_node)
        knLog::Error("special node required when using MOVE");
}

void knMenuItemSprite::SetMoveMode(Node* node) {
    SetMode(Mode::Move, FACE_TRAVEL, node);
}

void knMenuItemSprite::ApplyMoveMode() {
    if (!_special_node)
        return;
    // Measured only once, or a second call during a press would take the sunken place for the
    // resting one. An image 100 high with an offset of -0.074 sinks by 7.4.
    if (!_rest_position) {
        const Node* image = getNormalImage() ? getNormalImage() : this;
        _rest_position = _special_node->getPosition();
        _pressed_position = *_rest_position + image->getContentSize().at(_move_offset);
    }
    _special_node->setPosition(_pressed_position);
}

void knMenuItemSprite::onPress() {
    MenuItemSprite::onPress();
    if (_mode == Mode::Opacity)
        _SetImageOpacity(_pressed_opacity);
    else if (_mode == Mode::Move)
        ApplyMoveMode();
}

void knMenuItemSprite::onRelease() {
    MenuItemSprite::onRelease();
    if (_mode == Mode::Opacity)
        _SetImageOpacity(_released_opacity);
    else if (_mode == Mode::Move && _special_node && _rest_position)
        _special_node->setPosition(*_rest_position);
}

void knMenuItemSprite::_SetImageOpacity(std::uint8_t opacity) {
    if (Node* image = getNormalImage())
        image->setOpacity(opacity);
}

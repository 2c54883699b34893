#pragma once

#include "engine/scene/MenuItemSprite.h"

#include <optional>

/// An image button that can answer a press by moving one of its children, or by changing its image's opacity.
class knMenuItemSprite : public engine::MenuItemSprite {
public:
    enum class Mode { None = 0, Move = 1, Opacity = 2 };

    /// Marks the child that Mode::Move moves when no node is named.
    static constexpr int SPECIAL_NODE_TAG = 108;

    using MenuItemSprite::MenuItemSprite;

    /// `pressed` may be null.
    static knMenuItemSprite* create(engine::Node* normal, engine::Node* pressed, Callback callback);

    void SetMode(Mode mode, std::uint8_t releasedOpacity, std::uint8_t pressedOpacity);
    /// `offset` is in sizes of the normal image. The node's place of rest is wherever the next press finds it.
    void SetMode(Mode mode, engine::Vec2 offset, engine::Node* node = nullptr);
    /// The node sinks with the face of the button.
    void SetMoveMode(engine::Node* node = nullptr);
    /// Puts the node where it is while the button is held.
    void ApplyMoveMode();

protected:
    void onPress() override;
    void onRelease() override;

private:
    void _SetImageOpacity(std::uint8_t opacity);

    Mode _mode = Mode::None;
    engine::Ref<engine::Node> _special_node;
    engine::Vec2 _move_offset;
    std::optional<engine::Vec2> _rest_position;
    engine::Vec2 _pressed_position;
    std::uint8_t _released_opacity = engine::OPAQUE;
    std::uint8_t _pressed_opacity = engine::OPAQUE;
};

#pragma once

#include "framework/ui/knMenuItemSprite.h"

/// A button of the pack tiles and the level grid: it has one picture, which fades while it is held.
inline knMenuItemSprite* CreateFadingButton(engine::Node* menu, engine::Node* picture,
                                            engine::MenuItem::Callback callback) {
    constexpr std::uint8_t HELD_OPACITY = 100;

    knMenuItemSprite* button = knMenuItemSprite::create(picture, nullptr, std::move(callback));
    button->SetMode(knMenuItemSprite::Mode::Opacity, engine::OPAQUE, HELD_OPACITY);
    menu->addChild(button);
    return button;
}

#pragma once

#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knUILayoutableKind.h"

/// An image button with layouts.
class knUILayoutableMenuItemSprite : public knUILayoutableKind<knMenuItemSprite> {
public:
    struct Images {
        engine::Node* normal = nullptr;
        engine::Node* pressed = nullptr;
    };

    using knUILayoutableKind::knUILayoutableKind;

    static knUILayoutableMenuItemSprite* create(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                                                Callback callback);
    static knUILayoutableMenuItemSprite* createWithSpriteFrameOrAnim(const std::string& name, Callback callback);

    /// A name with ".png" is one sprite frame, and the name of a cached animation is that animation in a loop. Any
    /// other stands for two frames, "name.png" and the pressed "name_down.png".
    static Images createSpritesFromSpriteFrameOrAnim(const std::string& name);

    /// Replaces both images with those that the name stands for.
    void UpdateSprites(const std::string& name);
};

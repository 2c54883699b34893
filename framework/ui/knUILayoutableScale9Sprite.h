#pragma once

#include "engine/scene/NineSliceSprite.h"
#include "framework/ui/knUILayoutable.h"

/// A nine-slice sprite with layouts. Unlike the other kinds it does not take its place on entering the scene, so its
/// owner can size it first.
class knUILayoutableScale9Sprite : public engine::NineSliceSprite, public knUILayoutable {
public:
    using NineSliceSprite::NineSliceSprite;

    static knUILayoutableScale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                                 const engine::Rect& capInsets);

    engine::Node* GetNode() override { return this; }
};

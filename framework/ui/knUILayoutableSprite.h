#pragma once

#include "engine/scene/Sprite.h"
#include "framework/ui/knUILayoutableKind.h"

/// A sprite with layouts. A picture that cannot be found is logged and leaves it empty.
class knUILayoutableSprite : public knUILayoutableKind<engine::Sprite> {
public:
    using knUILayoutableKind::knUILayoutableKind;

    static knUILayoutableSprite* create(const std::string& file);
    static knUILayoutableSprite* createWithTexture(engine::Texture* texture);
    static knUILayoutableSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static knUILayoutableSprite* createWithSpriteFrameName(const std::string& name);
};

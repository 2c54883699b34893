/*
 * Makes sprites from an image file, a texture, a sprite frame or a frame's name. Every route ends
 * in createWithSpriteFrame, which alone constructs the object.
 */
#include "framework/ui/knUILayoutableSprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/system/Director.h"

using namespace engine;

knUILayoutableSprite* knUILayoutableSprite::create(const std::string& file) {
    return createWithTexture(Director::get().getTextures().load(file));
}

knUILayoutableSprite* knUILayoutableSprite::createWithTexture(Texture* texture) {
    // A bare texture has no frame, so the sprite starts without one.
    knUILayoutableSprite* sprite = createWithSpriteFrame(nullptr);
    sprite->setTexture(texture);
    return sprite;
}

knUILayoutableSprite* knUILayoutableSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make<knUILayoutableSprite>(frame);
}

knUILayoutableSprite* knUILayoutableSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(Director::get().getSpriteFrames().require(name));
}

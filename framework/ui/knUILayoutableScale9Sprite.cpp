/*
 * Looks a sprite frame up by name in the Director's cache and makes a nine-slice sprite of it with
 * the given cap insets.
 */
#include "framework/ui/knUILayoutableScale9Sprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/system/Director.h"

using namespace engine;

knUILayoutableScale9Sprite* knUILayoutableScale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                                                  const Rect& capInsets) {
    return make<knUILayoutableScale9Sprite>(Director::get().getSpriteFrames().require(name), capInsets);
}

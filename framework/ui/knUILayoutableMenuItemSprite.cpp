/*
 * Makes image buttons from ready nodes or from a name, and exchanges the images of an existing
 * button. Creation by name and UpdateSprites share createSpritesFromSpriteFrameOrAnim, so a name
 * is read the same way in both.
 */
#include "framework/ui/knUILayoutableMenuItemSprite.h"

#include "engine/assets/AnimationCache.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Director.h"
#include "framework/ui/knButtonFrames.h"
#include "framework/ui/knScenix.h"

using namespace engine;

knUILayoutableMenuItemSprite* knUILayoutableMenuItemSprite::create(Node* normal, Node* pressed, Node* disabled,
                                                                   Callback callback) {
    return make<knUILayoutableMenuItemSprite>(normal, pressed, disabled, std::move(callback));
}

knUILayoutableMenuItemSprite* knUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim(const std::string& name,
                                                                                        Callback callback) {
    const Images images = createSpritesFromSpriteFrameOrAnim(name);
    return create(images.normal, images.pressed, nullptr, std::move(callback));
}

knUILayoutableMenuItemSprite::Images
knUILayoutableMenuItemSprite::createSpritesFromSpriteFrameOrAnim(const std::string& name) {
    const knButtonFrames frames = knButtonFrames::Of(name);
    // Without a pressed frame the name stands for a single picture, and the pressed image stays
    // null.
    if (!frames.pressed)
        return {Sprite::createWithSpriteFrameName(frames.normal)};
    // A cached animation wins over the pair of frames. It also fills the normal image only.
    if (Director::get().getAnimations().find(name))
        return {knScenix::CreateSpriteWithAnim(name, 0, 0, /*loop=*/true, /*remove=*/false)};
    return {Sprite::createWithSpriteFrameName(frames.normal), Sprite::createWithSpriteFrameName(*frames.pressed)};
}

void knUILayoutableMenuItemSprite::UpdateSprites(const std::string& name) {
    const Images images = createSpritesFromSpriteFrameOrAnim(name);
    setNormalImage(images.normal);
    // Null when the new name stands for one frame or an animation.
    setPressedImage(images.pressed);
}

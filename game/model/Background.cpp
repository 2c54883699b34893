/*
 * Draws the background from one picture, as a single sprite or as two on either side of the game
 * mode. `GenerateBackground` only records a request; `Update` carries it out, so several requests
 * between two updates cost one rebuild. Until the texture is in the cache, each update looks for
 * it again, and the first find builds the sprites and starts the fade. Sprites are found again by
 * their shared name, so no other child of the scene may use it.
 */
#include "game/model/Background.h"

#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Director.h"
#include "framework/core/knGame.h"
#include "framework/ui/knGraphics.h"

using namespace engine;

namespace {

constexpr float FADE_IN_TIME = 0.5f;

/// Depths in the scene, where the game mode is at 0.
constexpr int BEHIND = -10;
constexpr int IN_FRONT = 10;

int FrameWidth() {
    return static_cast<int>(knGraphics::Get->GetFrameSize().width);
}

/// The middle of the picture in the shape of the frame, in pixels with y down, and the scale that makes it fill the
/// frame.
struct Crop {
    Rect part;
    float scale;
};

// The frame must have a height above 0. In portrait, a picture of 2048 and a frame of 1080x1920
// give an aspect of 0.5625, a part 1152 wide starting at 448, and a scale of 0.9375, which makes
// it 1080 wide on screen. The centring uses one side of the picture for the other, which holds
// only for a square.
Crop CropToFrame(Size picture, Size frame) {
    const float aspect = frame.width / frame.height;
    if (knGraphics::Get->IsLandscape()) {
        const float height = picture.height / aspect;
        return {{{0, (picture.width - height) / 2}, {picture.width, height}}, frame.width / picture.width};
    }
    const float width = picture.width * aspect;
    return {{{(picture.height - width) / 2, 0}, {width, picture.height}}, frame.height / picture.height};
}

/// The piece of `whole` between two corners given as fractions of it.
Rect Slice(const Rect& whole, Vec2 from, Vec2 to) {
    return Rect::fromCorners(whole.origin + whole.size.at(from), whole.origin + whole.size.at(to));
}

} // namespace

void Background::GenerateBackground(BackgroundType type, int position) {
    _requested = {type, position};
    // Forces a rebuild even for the shape already built, which the comparison in `Update` would
    // pass over.
    _must_rebuild = true;
}

void Background::Update(float /*dt*/) {
    if (!_texture) {
        _FadeInOnceLoaded();
        return;
    }

    // A single picture has no use for the position, so it remembers the frame width that it was built for.
    if (!knGame::Get->GetGameMode() && _requested.position != FrameWidth())
        GenerateBackground(_requested.type, FrameWidth());

    if (_must_rebuild || _requested != _built) {
        _must_rebuild = false;
        _GenerateBackground(_requested.type, _requested.position);
    }
}

void Background::_FadeInOnceLoaded() {
    _texture = Director::get().getTextures().find(PICTURE);
    if (!_texture)
        return;

    if (_texture->getSize().width != _texture->getSize().height)
        knLog::Error("texture is not square");
    // Keeps the width check in `Update` from asking for a rebuild straight away, which would
    // replace the fading sprite.
    _requested.position = FrameWidth();
    _GenerateBackground(_requested.type, _requested.position);

    Node* sprite = knGame::Get->GetScene()->getChildByName(NODES_NAME);
    sprite->setOpacity(0);
    sprite->runAction(actions::fadeTo(FADE_IN_TIME, OPAQUE));
}

void Background::_GenerateBackground(BackgroundType type, int position) {
    // Both callers pass the fields of `_requested`, so this records exactly what is being built.
    _built = _requested;
    // A loop, because a split background leaves two sprites of the same name.
    while (Node* old = knGame::Get->GetScene()->getChildByName(NODES_NAME))
        old->removeFromParent();

    const Size frame = knGraphics::Get->GetFrameSize();
    const auto [part, scale] = CropToFrame(_texture->getSize(), frame);
    const auto split = static_cast<float>(position);

    if (type == BackgroundType::Single) {
        _AddSprite(part, scale, {}, BEHIND);
    } else if (type == BackgroundType::SplitAtY) {
        // The split is measured from the bottom but the picture from the top. In a frame 1000
        // high, a split at 700 gives 0.3: the upper 0.3 of the part goes in front at y 700, the
        // rest behind it from y 0.
        const float fromTop = 1 - split / frame.height;
        _AddSprite(Slice(part, {0, fromTop}, {1, 1}), scale, {}, BEHIND);
        _AddSprite(Slice(part, {0, 0}, {1, fromTop}), scale, {0, split}, IN_FRONT);
    } else {
        const float fromLeft = split / frame.width;
        _AddSprite(Slice(part, {0, 0}, {fromLeft, 1}), scale, {}, IN_FRONT);
        _AddSprite(Slice(part, {fromLeft, 0}, {1, 1}), scale, {split, 0}, BEHIND);
    }
}

void Background::_AddSprite(const Rect& part, float scale, Vec2 position, int depth) const {
    Sprite* sprite = Sprite::createWithTexture(_texture);
    sprite->setName(NODES_NAME);
    sprite->setTextureRect(part);
    // Makes `position` the lower left corner, so the two parts meet at the split.
    sprite->setAnchorPoint(BOTTOM_LEFT);
    sprite->setPosition(position);
    sprite->setScale(scale);
    knGame::Get->GetScene()->addChild(sprite, depth);
}

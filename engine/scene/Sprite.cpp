/*
 * Holds a reference to one sprite frame and draws it as a single quad. Whether the picture is
 * given as a file, a texture, a frame or a name, it ends up in setSpriteFrame(), which also sets
 * the content size.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/system/Director.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint(CENTER);
    setSpriteFrame(frame);
}

Sprite* Sprite::createWithFile(const std::string& file) {
    return createWithTexture(Director::get().getTextures().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make<Sprite>(Director::get().getSpriteFrames().require(name));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    // This replaces a size set by hand, so a subclass that stretches to its content size needs
    // that size set again after a change of frame.
    setContentSize(frame ? frame->getUntrimmedSize() : Size{});
}

void Sprite::setSpriteFrameName(const std::string& name) {
    setSpriteFrame(Director::get().getSpriteFrames().require(name));
}

void Sprite::setTexture(Texture* texture) {
    setSpriteFrame(texture ? SpriteFrame::create(texture, {{}, texture->getSize()}) : nullptr);
}

void Sprite::setTextureRect(const Rect& rect) {
    // An empty sprite has no texture to cut from and stays empty.
    if (_frame)
        setSpriteFrame(SpriteFrame::create(getTexture(), rect));
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame)
        return;

    // A box of negative extent, starting from the opposite side, shows its picture mirrored.
    Rect box = _frame->getTrimmedBox();
    const Size whole = _frame->getUntrimmedSize();
    // In a picture 100 wide, a box from 10 to 40 now starts at 90 with width -30 and so covers 60
    // to 90.
    if (_flipped_x)
        box = {{whole.width - box.minX(), box.minY()}, {-box.size.width, box.size.height}};
    // This works on the box as the horizontal flip left it, so both flips can combine.
    if (_flipped_y)
        box = {{box.minX(), whole.height - box.minY()}, {box.size.width, -box.size.height}};
    renderer.addQuad(*getTexture(), makeQuad(state.transform, box, _frame->getUv(), state.vertexColor()));
}

} // namespace engine

/*
 * Draws a sprite frame as up to nine quads that together fill the content size. cutAxis() finds
 * the cuts along one axis, and draw() calls it for the width and the height, then pairs the
 * results into a box on the screen and a rectangle in the picture for each slice. The middle
 * column and row take whatever length the caps leave.
 */
#include "engine/scene/NineSliceSprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/system/Director.h"

namespace engine {
namespace {

/// The borders of the three slices along one axis, in the picture and on the screen.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> shown;
};

// A picture 30 long with its centre from 10 to 20 is shown at length 100 with cuts at 0, 10, 90
// and 100. At length 10 the caps shrink by half, and the cuts 0, 5, 5 and 10 leave the centre
// empty.
Cuts cutAxis(float pictureLength, float centerStart, float centerLength, float shownLength) {
    // Where the two caps do not fit, they shrink alike rather than overlap.
    const float firstCap = centerStart;
    const float lastCap = std::max(0.0f, pictureLength - centerStart - centerLength);
    const float shrink = firstCap + lastCap > shownLength ? shownLength / (firstCap + lastCap) : 1;
    return {{0, firstCap, pictureLength - lastCap, pictureLength},
            {0, firstCap * shrink, shownLength - lastCap * shrink, shownLength}};
}

} // namespace

NineSliceSprite::NineSliceSprite(SpriteFrame* frame, const Rect& capInsets) : Sprite(frame), _cap_insets(capInsets) {}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make<NineSliceSprite>(frame, capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return make<NineSliceSprite>(Director::get().getSpriteFrames().require(name), capInsets);
}

void NineSliceSprite::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    // With a positive size, cutAxis() divides only by a cap sum above zero.
    if (!getSpriteFrame() || size.width <= 0 || size.height <= 0)
        return;

    const Texture& texture = *getTexture();
    const Rect picture = getSpriteFrame()->getRect();
    const Cuts across = cutAxis(picture.size.width, _cap_insets.minX(), _cap_insets.size.width, size.width);
    const Cuts down = cutAxis(picture.size.height, _cap_insets.minY(), _cap_insets.size.height, size.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Cuts count down from the top but node space runs up: at height 100, cuts 0 and 10
            // give a box from y 90 to 100.
            const Rect box = Rect::fromCorners({across.shown[column], size.height - down.shown[row + 1]},
                                               {across.shown[column + 1], size.height - down.shown[row]});
            // Skips a cap of no length and a centre squeezed out by shrunken caps.
            if (box.size.width <= 0 || box.size.height <= 0)
                continue;
            const Rect source =
                Rect::fromCorners(picture.origin + Vec2{across.source[column], down.source[row]},
                                  picture.origin + Vec2{across.source[column + 1], down.source[row + 1]});
            renderer.addQuad(texture, makeQuad(state.transform, box, texture.toUv(source), state.vertexColor()));
        }
    }
}

} // namespace engine

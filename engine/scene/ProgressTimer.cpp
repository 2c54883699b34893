/*
 * Draws the part of a sprite's frame that lies between two fractions of the whole, as one cropped
 * quad or as triangles around the centre. draw() turns the percentage and direction into these
 * fractions, and both helpers take their vertices from vertexAt(), which ties each point to its
 * own place in the texture. The sprite is only a source of frame, colour and opacity; it is not
 * added as a child.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <numbers>

namespace engine {
namespace {

constexpr float FULL = 100;

/// The vertex for a point of the frame's untrimmed picture.
Vertex vertexAt(const SpriteFrame& frame, const DrawState& state, Vec2 point) {
    const Rect box = frame.getTrimmedBox();
    const Rect uv = frame.getUv();
    // The vertical fraction counts from the top: in a box from y 0 to 40, a point at y 30 gives
    // 0.25.
    const Vec2 fraction{(point.x - box.minX()) / box.size.width, (box.maxY() - point.y) / box.size.height};
    return {state.transform.apply(point), uv.origin + uv.size.at(fraction), state.vertexColor()};
}

void drawBar(Renderer& renderer, const SpriteFrame& frame, const DrawState& state, float from, float to) {
    const Rect box = frame.getTrimmedBox();
    // Fractions refer to the untrimmed width. If that is 100 and the box spans 10 to 90, the part
    // from 0 to 0.05 gives left 10 and right 5, so nothing is drawn.
    const float left = std::max(box.minX(), from * frame.getUntrimmedSize().width);
    const float right = std::min(box.maxX(), to * frame.getUntrimmedSize().width);
    if (left >= right)
        return;
    const auto at = [&](float x, float y) { return vertexAt(frame, state, {x, y}); };
    renderer.addQuad(*frame.getTexture(),
                     {at(left, box.minY()), at(right, box.minY()), at(left, box.maxY()), at(right, box.maxY())});
}

void drawSector(Renderer& renderer, const SpriteFrame& frame, const DrawState& state, float from, float to) {
    // A ray at t turns from twelve o'clock has the direction (sin 2πt, cos 2πt); divided by its larger coordinate it
    // ends on the border of the square [-1, 1]², whose corners lie at the odd eighths of a turn.
    const Rect box = frame.getTrimmedBox();
    const auto onBorder = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        // Sine and cosine are never both zero, so the divisor is positive. A twelfth of a turn
        // gives (0.5, 0.87), which lands at (0.58, 1) on the top edge.
        const Vec2 onSquare = ray / std::max(std::abs(ray.x), std::abs(ray.y));
        return vertexAt(frame, state, box.center() + box.size.at(onSquare / 2));
    };

    // A triangle's outer edge is straight, so the sector is split at each corner it passes: 0 to
    // 0.3 becomes 0 to 0.125 and 0.125 to 0.3.
    for (const float corner : {1 / 8.0f, 3 / 8.0f, 5 / 8.0f, 7 / 8.0f, 1.0f}) {
        const float until = std::min(corner, to);
        if (until <= from)
            continue;
        const std::array triangle{vertexAt(frame, state, box.center()), onBorder(from), onBorder(until)};
        renderer.addTriangles(frame.getTexture(), triangle);
        from = until;
    }
}

} // namespace

ProgressTimer::ProgressTimer(Sprite* sprite, Type type) : _sprite(sprite), _type(type) {
    setAnchorPoint(CENTER);
    // The size is read once, here; a later change of the sprite's frame does not update it.
    if (sprite)
        setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::clamp(percentage, 0.0f, FULL);
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame* frame = _sprite ? _sprite->getSpriteFrame() : nullptr;
    if (!frame)
        return;

    const DrawState tinted{state.transform, state.color * _sprite->getColor(),
                           modulate(state.opacity, _sprite->getOpacity())};
    const float from = _reversed ? _percentage / FULL : 0;
    const float to = _reversed ? 1 : _percentage / FULL;
    if (_type == Type::Bar)
        drawBar(renderer, *frame, tinted, from, to);
    else
        drawSector(renderer, *frame, tinted, from, to);
}

} // namespace engine

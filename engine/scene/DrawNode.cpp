/*
 * Turns points, lines, circles and polygons into triangles in the node's own space and keeps them
 * until they are cleared. Outlines are built from lines, and lines and filled shapes all end in
 * drawSolidPolygon(). Drawing maps a copy of the triangles and sends it to the renderer.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <numbers>

namespace engine {
namespace {

constexpr float LINE_WIDTH = 2;

// The corners go around the edge, since both the outline and the triangle fan join neighbours in
// the order given.
std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.origin, Vec2{rect.maxX(), rect.minY()}, rect.max(), Vec2{rect.minX(), rect.maxY()}};
}

} // namespace

void DrawNode::drawPoint(Vec2 point, float size, Color4F color) {
    drawSolidRect({point - Vec2{size, size} / 2, {size, size}}, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color) {
    const Vec2 along = to - from;
    const float length = along.length();
    // Half the line's width, at right angles to it: from (0, 0) to (10, 0) this is (0, 1), so the
    // corners lie at y -1 and 1. A line of no length gets zero instead of a division by zero, and
    // covers nothing.
    const Vec2 aside = length > 0 ? Vec2{-along.y, along.x} * (LINE_WIDTH / 2 / length) : Vec2{};
    drawSolidPolygon(std::array{from - aside, to - aside, to + aside, from + aside}, color);
}

void DrawNode::drawCircle(Vec2 center, float radius, int segments, Color4F color) {
    std::vector<Vec2> corners;
    for (int index = 0; index < segments; ++index) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(segments);
        corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    drawOutline(corners, color);
}

void DrawNode::drawRect(const Rect& rect, Color4F color) {
    drawOutline(cornersOf(rect), color);
}

void DrawNode::drawSolidRect(const Rect& rect, Color4F color) {
    drawSolidPolygon(cornersOf(rect), color);
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> corners, Color4F color) {
    const Color4B premultiplied = color.toBytes().premultiplied();
    // A fan around the first corner: five corners give three triangles, and fewer than three give
    // none.
    for (std::size_t index = 2; index < corners.size(); ++index) {
        for (const Vec2 corner : {corners[0], corners[index - 1], corners[index]})
            _triangles.push_back({corner, {}, premultiplied});
    }
}

void DrawNode::drawOutline(std::span<const Vec2> corners, Color4F color) {
    // The remainder joins the last corner to the first, which closes the shape.
    for (std::size_t index = 0; index < corners.size(); ++index)
        drawLine(corners[index], corners[(index + 1) % corners.size()], color);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    if (_triangles.empty())
        return;

    const Color4B tint = state.vertexColor();
    // The stored triangles stay untouched, so the next frame can place and tint them afresh.
    std::vector<Vertex> placed = _triangles;
    for (Vertex& vertex : placed) {
        vertex.position = state.transform.apply(vertex.position);
        vertex.color = withAlpha(vertex.color.rgb() * tint.rgb(), modulate(vertex.color.a, tint.a));
    }
    renderer.addTriangles(nullptr, placed);
}

} // namespace engine

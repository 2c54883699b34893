/*
 * Collects debug shapes in one draw node, which _DrawLayer makes and adds to the scene when the
 * first shape is drawn. Clearing empties the node but keeps it for later shapes, so the game and
 * its scene must exist by the first drawing call.
 */
#include "engine/scene/DrawNode.h"
#include "framework/core/knGame.h"
#include "framework/debug/knDebug.h"

#include <limits>

using namespace engine;

namespace {

/// Above everything but the overlay.
constexpr int DRAW_LAYER_Z_ORDER = std::numeric_limits<int>::max() - 1;

constexpr float POINT_SIZE = 8;
constexpr std::size_t TOO_MANY_POINTS = 32;

} // namespace

void knDebug::DrawPoint(Vec2 position, Color4F colour) {
    _DrawLayer().drawPoint(position, POINT_SIZE, colour);
}

void knDebug::DrawCircle(Vec2 centre, Color4F colour, float radius, int segments) {
    _DrawLayer().drawCircle(centre, radius, segments, colour);
}

void knDebug::DrawLine(Vec2 from, Vec2 to, Color4F colour) {
    _DrawLayer().drawLine(from, to, colour);
}

void knDebug::DrawLines(const std::vector<Vec2>& points, Color4F colour, bool closed) {
    // Starting at 1 draws nothing for an empty list or a single point. Three points give two
    // lines, and a third when closed.
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLine(points[i - 1], points[i], colour);
    if (closed && !points.empty())
        DrawLine(points.back(), points.front(), colour);
}

void knDebug::DrawPolygon(const std::vector<Vec2>& points, Color4F colour) {
    if (points.size() >= TOO_MANY_POINTS)
        knLog::Error("too many points");
    _DrawLayer().drawSolidPolygon(points, colour);
}

void knDebug::DrawArrow(Vec2 from, Vec2 to, Color4F colour, float width) {
    // Equal ends have no direction, and the length below would be a zero divisor.
    if (from == to)
        return;
    const Vec2 along = to - from;
    // The perpendicular, scaled to half the width. From (0, 0) to (10, 0) with width 4 it is (0,
    // 2), so the triangle is (10, 0), (0, 2), (0, -2).
    const Vec2 halfBase = Vec2{-along.y, along.x} / along.length() * (width / 2);
    DrawPolygon({to, from + halfBase, from - halfBase}, colour);
}

void knDebug::DrawRect(const Rect& rect, Color4F outline, Color4F fill) {
    // The fill goes first, so that it does not cover the outline.
    if (fill.a > 0)
        _DrawLayer().drawSolidRect(rect, fill);
    if (outline.a > 0)
        _DrawLayer().drawRect(rect, outline);
}

void knDebug::ClearDebugShapes() {
    if (_draw_layer)
        _draw_layer->clear();
}

DrawNode& knDebug::_DrawLayer() {
    if (!_draw_layer) {
        _draw_layer = DrawNode::create();
        _draw_layer->setName(DRAW_NODE_NAME);
        knGame::Get->GetScene()->addChild(_draw_layer, DRAW_LAYER_Z_ORDER);
    }
    return *_draw_layer;
}

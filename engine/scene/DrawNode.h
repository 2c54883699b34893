#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// A node of plain coloured shapes, which stay until it is cleared.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// A filled square with sides of `size` around the point.
    void drawPoint(Vec2 point, float size, Color4F color);
    void drawLine(Vec2 from, Vec2 to, Color4F color);
    void drawCircle(Vec2 center, float radius, int segments, Color4F color);
    void drawRect(const Rect& rect, Color4F color);
    void drawSolidRect(const Rect& rect, Color4F color);

    /// The polygon must be convex.
    void drawSolidPolygon(std::span<const Vec2> corners, Color4F color);

    void clear() { _triangles.clear(); }

    /// Everything drawn so far, three vertices to a triangle; a line is two triangles.
    const std::vector<Vertex>& getTriangles() const { return _triangles; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawOutline(std::span<const Vec2> corners, Color4F color);

    std::vector<Vertex> _triangles;
};

} // namespace engine

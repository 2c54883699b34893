#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

#include <cstdint>
#include <functional>
#include <span>

namespace engine {

class Node;
class View;
struct Image;

/// Collects what the nodes draw in a frame and sends it to OpenGL ES, consecutive geometry of one texture as one draw
/// call. A frame that equals the last one is not drawn again.
class Renderer {
public:
    struct Statistics {
        int batches = 0;
        int vertices = 0;
    };

    void addQuad(const Texture& texture, const Quad& quad) { _collecting->addQuad(texture, quad); }

    /// Three vertices to a triangle; without a texture they are plain colour.
    void addTriangles(const Texture* texture, std::span<const Vertex> vertices);

    /// Has `command` run when the drawing reaches this place, which is after the whole scene has been visited.
    void addCommand(std::function<void()> command);

    /// Draws indexed triangles at once, cut to `clip` (design units, y up). Only for use inside a command.
    void drawNow(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                 const Rect& clip);

    /// What the latest frame cost; nothing when it was not drawn.
    Statistics getStatistics() const { return _statistics; }

    int getMaxTextureSize() const;

    /// Switched off, frames are collected, compared and counted as ever, but no pixel is drawn. That spares long tests
    /// and benchmarks the cost of a software driver.
    void setRasterizing(bool rasterizing);

    /// Has the next frame drawn even if it equals the last, as a window that has lost its pixels needs.
    void invalidate() { _invalid = true; }

    /// Draws one frame of the scene, which may be null, and shows it.
    void drawFrame(Node* scene, View& view, Color4F clearColor);

    /// Draws the node over what the surface holds.
    void drawOn(const Surface& surface, Node& node);

    /// The pixels of the latest frame, whether or not it was rasterised.
    Image capture();

private:
    void collect(DrawList& list, Node* root);

    Rasterizer _rasterizer;
    DrawList _frame;
    DrawList _next_frame;
    DrawList* _collecting = &_next_frame;
    Surface _surface;
    Statistics _statistics;
    bool _rasterizing = true;
    bool _invalid = true;
};

} // namespace engine

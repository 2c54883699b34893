#pragma once

#include "engine/render/Vertex.h"

#include <cstdint>
#include <functional>
#include <span>

namespace engine {

class Texture;

/// Collects what the nodes draw in a frame and sends it to OpenGL ES, consecutive geometry of one texture as one draw
/// call. A frame that equals the last one is not drawn again.
class Renderer {
public:
    struct Statistics {
        int batches = 0;
        int vertices = 0;
    };

    void addQuad(const Texture& texture, const Quad& quad);

    /// Three vertices to a triangle; without a texture they are plain colour.
    void addTriangles(const Texture* texture, std::span<const Vertex> vertices);

    /// Has `command` run when the drawing reaches this place, which is after the whole scene has been visited.
    void addCommand(std::function<void()> command);

    /// Draws indexed triangles at once, cut to `clip` (design units, y up). Only for use inside a command.
    void drawNow(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                 const Rect& clip);

    /// What the latest frame cost; nothing when it was not drawn.
    Statistics getStatistics() const;

    int getMaxTextureSize() const;
};

} // namespace engine

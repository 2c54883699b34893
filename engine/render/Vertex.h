#pragma once

#include "engine/system/Color.h"
#include "engine/system/Geometry.h"

#include <array>

namespace engine {

struct Vertex {
    Vec2 position; ///< In design units, y up.
    Vec2 uv;       ///< Fractions of the texture, from its top-left corner.
    Color4B color; ///< Premultiplied by its alpha.
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// The quad that shows the part `uv` of a texture (y down) in `box` (y up), mapped by `transform`.
inline Quad makeQuad(const Transform& transform, const Rect& box, const Rect& uv, Color4B color) {
    // Each corner is mapped on its own, so that two quads with a common edge get the very same coordinates there.
    return {{{transform.apply(box.origin), {uv.minX(), uv.maxY()}, color},
             {transform.apply(Vec2{box.maxX(), box.minY()}), uv.max(), color},
             {transform.apply(Vec2{box.minX(), box.maxY()}), uv.origin, color},
             {transform.apply(box.max()), {uv.maxX(), uv.minY()}, color}}};
}

} // namespace engine

#pragma once

#include "engine/render/Texture.h"
#include "engine/system/Color.h"

#include <optional>

namespace engine {

class DrawList;
struct Image;

/// Where a draw list ends up: the window or an off-screen target.
struct Surface {
    unsigned framebuffer = 0; ///< The OpenGL name; 0 is the window.
    Size size;
    Rect frame;          ///< The pixels that may be drawn on, y up.
    Transform to_pixels; ///< From design units.
    std::optional<Color4F> clear_color;

    bool operator==(const Surface&) const = default;
};

/// Turns draw lists into pixels with OpenGL ES 2. It needs a context only from its first use on.
class Rasterizer {
public:
    Rasterizer() = default;
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    void draw(const DrawList& list, const Surface& surface);

    /// The pixels of the surface's frame, premultiplied.
    static Image read(const Surface& surface);

    static int getMaxTextureSize();

    /// The oldest OpenGL error since the last call, or 0.
    static unsigned takeError();

private:
    void prepare();

    unsigned _program = 0;
    int _projection_uniform = 0;
    Ref<Texture> _white;
};

} // namespace engine

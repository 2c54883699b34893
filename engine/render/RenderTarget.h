#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <string>

namespace engine {

class Node;

/// An off-screen picture that nodes can be drawn on, one design unit to a pixel.
class RenderTarget : public RefCounted {
public:
    explicit RenderTarget(Texture& texture);
    ~RenderTarget() override;

    /// Starts out transparent. Null when the graphics card refuses the size.
    static RenderTarget* create(int width, int height);

    /// Draws the node and its subtree now, as if its parent's space were the target's.
    void draw(Node& node);

    /// Writes a JPEG or a PNG, as the path's extension says; `done` then runs from the main-thread queue.
    void saveToFile(const std::string& path, std::function<void(bool written)> done);

private:
    Ref<Texture> _texture;
    unsigned _framebuffer = 0;
};

} // namespace engine

#pragma once

#include "engine/system/Geometry.h"
#include "engine/system/Ref.h"

#include <cstdint>
#include <span>

namespace engine {

struct Image;

/// A picture on the graphics card, with premultiplied alpha and mipmaps.
class Texture : public RefCounted {
public:
    /// The picture must be premultiplied, and no larger than the graphics card allows.
    explicit Texture(const Image& picture);
    ~Texture() override;

    /// From RGBA bytes with straight alpha, the top row first.
    static Texture* create(int width, int height, std::span<const std::uint8_t> rgba);

    /// In pixels.
    Size getSize() const { return _size; }

    /// Whether nothing can show through any of its pixels.
    bool isOpaque() const { return _opaque; }

    /// Makes it the texture that is drawn with; its mipmaps, if it has any, are used only when asked for.
    void bind(bool withMipmaps) const;

    /// The OpenGL name.
    unsigned getName() const { return _name; }

    /// A rectangle of pixels as fractions of the texture.
    Rect toUv(const Rect& pixels) const {
        return {{pixels.origin.x / _size.width, pixels.origin.y / _size.height},
                {pixels.size.width / _size.width, pixels.size.height / _size.height}};
    }

private:
    Size _size;
    bool _opaque;
    bool _mipmapped;
    unsigned _name = 0;
};

} // namespace engine

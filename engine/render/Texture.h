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

    /// The OpenGL name.
    unsigned getName() const { return _name; }

    /// A rectangle of pixels as fractions of the texture.
    Rect toUv(const Rect& pixels) const {
        return {{pixels.origin.x / _size.width, pixels.origin.y / _size.height},
                {pixels.size.width / _size.width, pixels.size.height / _size.height}};
    }

private:
    Size _size;
    unsigned _name = 0;
};

} // namespace engine

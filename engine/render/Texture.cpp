/*
 * Uploads a premultiplied picture as an OpenGL texture, with mipmaps where the context can make
 * them. Whether it has them is settled once at construction, and bind() then picks the filter for
 * each use.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"

#include <GLES2/gl2.h>

#include <bit>
#include <string_view>

namespace engine {
namespace {

bool glStringHas(GLenum name, std::string_view part) {
    // Without a current context the string is null, which counts as not found.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(part) != std::string_view::npos;
}

// Plain ES 2 has mipmaps only for sides that are powers of two.
bool canHaveMipmaps(const Image& picture) {
    // A 256 by 128 picture passes here at once; 256 by 100 depends on the version or the
    // extension.
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    return (isPowerOfTwo(picture.width) && isPowerOfTwo(picture.height)) || !glStringHas(GL_VERSION, "OpenGL ES 2.") ||
           glStringHas(GL_EXTENSIONS, "GL_OES_texture_npot");
}

} // namespace

Texture::Texture(const Image& picture)
    : _size{static_cast<float>(picture.width), static_cast<float>(picture.height)}, _opaque(picture.isOpaque()),
      _mipmapped(canHaveMipmaps(picture)) {
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    if (_mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    // The default filter reads mipmaps, and a texture that lacks them would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Plain ES 2 samples sides that are not powers of two only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_name);
}

void Texture::bind(bool withMipmaps) const {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_mipmapped)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

Texture* Texture::create(int width, int height, std::span<const std::uint8_t> rgba) {
    Image picture = Image::blank(width, height);
    // Surplus bytes are ignored and missing ones leave the blank picture's: 12 bytes for 2 by 2
    // pixels fill three of the four.
    std::copy_n(rgba.begin(), std::min(rgba.size(), picture.rgba.size()), picture.rgba.begin());
    picture.premultiply();
    return make<Texture>(picture);
}

} // namespace engine

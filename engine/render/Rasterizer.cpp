#include "engine/render/Rasterizer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/system/Log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

enum Attribute : GLuint { POSITION, UV, COLOR };

constexpr const char* VERTEX_SHADER = R"(#version 100
uniform mat3 projection;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 pixelUv;
varying vec4 pixelColor;
void main() {
    gl_Position = vec4((projection * vec3(position, 1.0)).xy, 0.0, 1.0);
    pixelUv = uv;
    pixelColor = color;
})";

// A pixel is read from one mipmap only, since blending two makes a frame half as dear again without a graphics
// card. The bias leans towards the larger one, which keeps text crisp: a mipmap serves down to 2^-(0.5 + 0.7) = 0.44 of
// its size, about as far as filtering between four texels can go before it skips some.
constexpr const char* FRAGMENT_SHADER = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 pixelUv;
varying vec4 pixelColor;
const float MIPMAP_BIAS = -0.7;
void main() {
    gl_FragColor = texture2D(picture, pixelUv, MIPMAP_BIAS) * pixelColor;
})";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, UV, "uv");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        log::error("the graphics driver cannot build the shaders");
    return program;
}

GLint toPixel(float coordinate) {
    return static_cast<GLint>(std::lround(coordinate));
}

/// Limits drawing to what the two boxes have in common.
void clipTo(const Rect& a, const Rect& b) {
    const GLint left = toPixel(std::max(a.minX(), b.minX()));
    const GLint bottom = toPixel(std::max(a.minY(), b.minY()));
    const GLint right = toPixel(std::min(a.maxX(), b.maxX()));
    const GLint top = toPixel(std::min(a.maxY(), b.maxY()));
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

void setProjection(GLint uniform, const Surface& surface) {
    // Clip space runs from -1 to 1 across the surface.
    const Transform pixelsToClip{{2 / surface.size.width, 0}, {0, 2 / surface.size.height}, {-1, -1}};
    const auto [x, y, origin] = pixelsToClip * surface.to_pixels;
    const std::array<GLfloat, 9> columns{x.x, x.y, 0, y.x, y.y, 0, origin.x, origin.y, 1};
    glUniformMatrix3fv(uniform, 1, GL_FALSE, columns.data());
}

/// Whether any edge of the triangles shrinks the texture by more than its first level serves.
bool needsMipmaps(const Texture& texture, std::span<const Vertex> triangles, const Transform& toPixels) {
    constexpr float MOST_TEXELS_PER_PIXEL = 2.25f;
    constexpr std::size_t CORNERS = 3;
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        const Vertex& from = triangles[index];
        const Vertex& to = triangles[index - index % CORNERS + (index + 1) % CORNERS];
        const float pixels = toPixels.applyToVector(to.position - from.position).length();
        if (texture.getSize().at(to.uv - from.uv).length() > pixels * MOST_TEXELS_PER_PIXEL)
            return true;
    }
    return false;
}

// The background needs neither blending nor mipmaps, and a software driver spends a fifth of a frame on them.
void prepareBatch(const Texture& texture, std::span<const Vertex> triangles, const Transform& toPixels) {
    texture.bind(needsMipmaps(texture, triangles, toPixels));
    if (texture.isOpaque() &&
        std::ranges::all_of(triangles, [](const Vertex& vertex) { return vertex.color.a == OPAQUE; }))
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
}

void setVertices(const Vertex& first) {
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
}

} // namespace

Rasterizer::~Rasterizer() {
    if (_program)
        glDeleteProgram(_program);
}

void Rasterizer::draw(const DrawList& list, const Surface& surface) {
    if (!_program)
        prepare();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, toPixel(surface.size.width), toPixel(surface.size.height));
    if (const auto& color = surface.clear_color) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(color->r, color->g, color->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (list.getVertices().empty())
        return;

    glEnable(GL_SCISSOR_TEST);
    setProjection(_projection_uniform, surface);
    setVertices(list.getVertices().front());
    for (const DrawList::Batch& batch : list.getBatches()) {
        clipTo(surface.frame, batch.clip ? surface.to_pixels.apply(*batch.clip) : surface.frame);
        prepareBatch(batch.texture ? *batch.texture : *_white,
                     std::span(list.getVertices()).subspan(batch.first, batch.count), surface.to_pixels);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
}

Image Rasterizer::read(const Surface& surface) {
    const Rect& frame = surface.frame;
    Image image = Image::blank(toPixel(frame.size.width), toPixel(frame.size.height));
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(toPixel(frame.minX()), toPixel(frame.minY()), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    image.flipVertically();
    return image;
}

int Rasterizer::getMaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

unsigned Rasterizer::takeError() {
    return glGetError();
}

// Nothing else draws in the context, so this state is set once.
void Rasterizer::prepare() {
    _program = buildProgram();
    _projection_uniform = glGetUniformLocation(_program, "projection");
    _white = make<Texture>(Image{1, 1, Image::Pixels(Image::CHANNELS, OPAQUE)});
    glUseProgram(_program);
    for (const GLuint attribute : {POSITION, UV, COLOR})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine

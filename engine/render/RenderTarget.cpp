/*
 * Pairs a texture with a framebuffer so that nodes can be drawn into the texture and its pixels
 * saved. Drawing goes through the director's renderer and reading through the rasterizer, both on
 * a surface that spans the whole texture.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/system/Director.h"
#include "engine/system/Scheduler.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

Surface wholeOf(unsigned framebuffer, Size size) {
    // No clear colour is given, so each draw adds to what the texture already holds.
    return {framebuffer, size, {{}, size}};
}

} // namespace

RenderTarget::RenderTarget(Texture& texture) : _texture(&texture) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getName(), 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
}

RenderTarget* RenderTarget::create(int width, int height) {
    if (std::min(width, height) <= 0 || std::max(width, height) > Rasterizer::getMaxTextureSize())
        return nullptr;
    // The constructor leaves its framebuffer bound, and the status check after it asks about that
    // binding.
    auto* target = make<RenderTarget>(*make<Texture>(Image::blank(width, height)));
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE ? target : nullptr;
}

void RenderTarget::draw(Node& node) {
    Director::get().getRenderer().drawOn(wholeOf(_framebuffer, _texture->getSize()), node);
}

void RenderTarget::saveToFile(const std::string& path, std::function<void(bool written)> done) {
    Image image = Rasterizer::read(wholeOf(_framebuffer, _texture->getSize()));
    // A JPEG has no alpha; its premultiplied colours are the picture over black.
    if (path.ends_with(".png"))
        image.unpremultiply();
    // The file is written before this returns; only the callback waits, and it runs on failure
    // too, with false.
    const bool written = image.save(path);
    if (done)
        Director::get().getScheduler().post([written, done = std::move(done)] { done(written); });
}

} // namespace engine

/*
 * Gathers a node tree into a draw list and hands that list to the rasterizer. A window frame is
 * compared with the last one first and skipped if nothing changed, while an off-screen surface is
 * drawn every time. Whichever list is being collected receives all the geometry that nodes and
 * commands add.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/system/View.h"

namespace engine {

void Renderer::addTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    _collecting->addTriangles(texture, vertices);
}

void Renderer::addCommand(std::function<void()> command) {
    _collecting->addCommand(std::move(command));
}

void Renderer::drawNow(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Rect& clip) {
    _collecting->insertClipped(texture, vertices, indices, clip);
}

int Renderer::getMaxTextureSize() const {
    return Rasterizer::getMaxTextureSize();
}

void Renderer::setRasterizing(bool rasterizing) {
    _rasterizing = rasterizing;
    // Frames collected while rasterizing was off replaced the last one without being shown, so an
    // equal frame must not be skipped now.
    invalidate();
}

void Renderer::drawFrame(Node* scene, View& view, Color4F clearColor) {
    collect(_next_frame, scene);
    const Surface surface{0, view.getWindowSize(), view.getFrameBox(), view.getDesignToWindow(), clearColor};
    if (!_invalid && !_next_frame.hadCommands() && surface == _surface && _next_frame.looksLike(_frame)) {
        _statistics = {};
        return;
    }

    // The new frame is kept for the next comparison and for capture(); the old list is reused,
    // since collect() clears it first.
    std::swap(_frame, _next_frame);
    _surface = surface;
    _invalid = false;
    _statistics = {static_cast<int>(_frame.getBatches().size()), static_cast<int>(_frame.getVertices().size())};
    if (_rasterizing) {
        _rasterizer.draw(_frame, _surface);
        view.present();
    }
}

void Renderer::drawOn(const Surface& surface, Node& node) {
    DrawList list;
    collect(list, &node);
    _rasterizer.draw(list, surface);
}

Image Renderer::capture() {
    // Showing a frame leaves the window's buffer undefined, so the frame is drawn once more.
    _rasterizer.draw(_frame, _surface);
    return Rasterizer::read(_surface);
}

void Renderer::collect(DrawList& list, Node* root) {
    // A command may draw on an off-screen target while its own frame is being collected.
    DrawList* const outer = std::exchange(_collecting, &list);
    list.clear();
    // The reference keeps the root alive through the visit and the commands; a null root leaves
    // the list empty.
    if (const Ref<Node> held = root) {
        held->visit(*this, {});
        list.runCommands();
    }
    _collecting = outer;
}

} // namespace engine

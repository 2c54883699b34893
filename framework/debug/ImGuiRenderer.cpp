/*
 * Turns a finished frame of the toolkit into immediate draws of the engine. NewFrame uploads the
 * font atlas and gives the toolkit the texture's address as its id, which comes back in the draw
 * commands and is cast to a texture again. Render converts the vertices of a list as a whole, and
 * then draws a slice of them for each visible command.
 */
#include "framework/debug/ImGuiRenderer.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/system/Director.h"
#include "engine/system/View.h"

#include <imgui.h>

using namespace engine;

namespace {

/// From the toolkit's frame pixels with y down to design units with y up.
Transform GetToolkitToDesign(const View& view) {
    const Vec2 origin = view.frameToDesign({});
    const Size frame = view.getFrameSize();
    // Taken from the width and used for both axes. A frame 2000 pixels wide that shows design x
    // from -100 to 900 gives 1000 / 2000 = 0.5.
    const float scale = (view.frameToDesign({frame.width, 0}).x - origin.x) / frame.width;
    // With that scale, a design height of 640 and an origin y of 0, frame y 100 becomes 640 - 50 =
    // 590.
    return {{scale, 0}, {0, -scale}, {origin.x, view.getDesignSize().height - origin.y}};
}

// The shifts are the toolkit's own, so a build that packs its colours in another order still comes
// out right.
Color4B ToColor(ImU32 packed) {
    const auto channel = [packed](int shift) { return static_cast<std::uint8_t>(packed >> shift); };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)};
}

} // namespace

void ImGuiRenderer::Init() {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "engine";
    // Lets one window have more vertices than 16-bit indices reach, as the profiler's plot can.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

void ImGuiRenderer::NewFrame() {
    // The atlas is uploaded once, so fonts have to be added before the first frame.
    if (_font)
        return;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    _font = Texture::create(width, height, {pixels, static_cast<std::size_t>(width * height * Image::CHANNELS)});
    // The toolkit keeps just the bare address; _font is what holds the texture alive.
    atlas.SetTexID(_font.get());
}

void ImGuiRenderer::Render(const ImDrawData& data) {
    const Transform toDesign = GetToolkitToDesign(*Director::get().getView());
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount))
        _Render(*list, toDesign);
}

void ImGuiRenderer::_Render(const ImDrawList& list, const Transform& toDesign) {
    // Clearing keeps the memory, so later lists and frames can reuse it.
    _vertices.clear();
    for (const auto& [position, uv, color] : list.VtxBuffer)
        _vertices.push_back(
            {toDesign.apply(Vec2{position.x, position.y}), {uv.x, uv.y}, ToColor(color).premultiplied()});

    for (const ImDrawCmd& command : list.CmdBuffer) {
        const auto [left, top, right, bottom] = command.ClipRect;
        if (command.ElemCount == 0 || right <= left || bottom <= top)
            continue;
        // A command's indices count from its VtxOffset: with an offset of 65000, index 3 means
        // vertex 65003. The clip rectangle goes through the same transform as the vertices, so the
        // two stay aligned.
        Director::get().getRenderer().drawNow(static_cast<const Texture*>(command.GetTexID()),
                                              std::span(_vertices).subspan(command.VtxOffset),
                                              {list.IdxBuffer.Data + command.IdxOffset, command.ElemCount},
                                              toDesign.apply(Rect::fromCorners({left, top}, {right, bottom})));
    }
}

#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

#include <vector>

struct ImDrawData;
struct ImDrawList;

/// Draws the toolkit's lists with the engine's renderer. A texture's id in the toolkit is its engine::Texture*.
class ImGuiRenderer {
public:
    /// Sets the current context up for this renderer.
    void Init();

    /// Makes the font's texture, the first time.
    void NewFrame();

    /// Only inside a command of the engine's renderer.
    void Render(const ImDrawData& data);

private:
    void _Render(const ImDrawList& list, const engine::Transform& toDesign);

    engine::Ref<engine::Texture> _font;
    std::vector<engine::Vertex> _vertices;
};

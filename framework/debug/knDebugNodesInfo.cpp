/*
 * Counts the nodes and sprites of a tree by recursion, and shows the counts in two columns beside
 * the renderer's own figures for batches and vertices.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Director.h"
#include "framework/debug/knDebug.h"

#include <imgui.h>

using namespace engine;

namespace {

constexpr int MAX_TRANSPARENT_OPACITY = 4;
constexpr float LABEL_COLUMN_WIDTH = 180;

} // namespace

// Adds to the counts already held, so each new walk needs a fresh object. A visible root with a
// hidden child that has a child of its own gives three nodes in total but one visible.
void knDebug::NodesInfo::Compute(const Node* node, bool parentVisible) {
    const bool visible = parentVisible && node->isVisible();
    ++total_nodes;
    visible_nodes += visible;
    // Opacities of 0 to 4 count as transparent, and only on visible nodes.
    transparent_nodes += visible && node->getOpacity() <= MAX_TRANSPARENT_OPACITY;
    for (const Node* child : node->getChildren())
        Compute(child, visible);

    // The cast also accepts classes derived from Sprite.
    if (dynamic_cast<const Sprite*>(node)) {
        ++total_sprites;
        visible_sprites += visible;
    }
}

void knDebug::NodesInfo::ImGui() const {
    const Renderer::Statistics drawn = Director::get().getRenderer().getStatistics();
    const std::pair<const char*, int> rows[] = {
        {"Total Nodes", total_nodes},
        {"Visible Nodes", visible_nodes},
        {"Transparent Nodes", transparent_nodes},
        {"Total Sprites", total_sprites},
        {"Visible Sprites", visible_sprites},
        {"Drawn Batches", drawn.batches},
        {"Drawn Vertices", drawn.vertices},
    };

    ImGui::Columns(2);
    ImGui::SetColumnWidth(0, LABEL_COLUMN_WIDTH);
    for (const auto& [label, value] : rows) {
        ImGui::TextUnformatted(label);
        ImGui::NextColumn();
        ImGui::Text("%d", value);
        ImGui::NextColumn();
    }
    ImGui::Columns(1);
}

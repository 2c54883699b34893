#pragma once

namespace engine {
class Node;
}

namespace knNodeEditor {

/// Draws fields for the properties of the node, and for those of a label, a layoutable, a menu or a sprite.
void Show(engine::Node& node);

} // namespace knNodeEditor

/// Draws the node's measures as text, and with `withCounts` the counts of its subtree.
void _ImGuiAdvancedInfos(const engine::Node& node, bool withCounts);

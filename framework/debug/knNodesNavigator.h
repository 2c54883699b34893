#pragma once

#include "engine/input/Key.h"
#include "engine/system/Ref.h"

namespace engine {
class Node;
}

/// The overlay's inspector of the scene: a tree of all nodes, outlines over the game for the one that is hovered or
/// selected, and an editor of the selected one. That one is kept alive, also once it has left the scene.
class knNodesNavigator {
public:
    /// While it is held, the node under the pointer is selected.
    static constexpr engine::Key SELECT_KEY = engine::Key::LeftShift;

    void Show();

    engine::Node* GetSelectedNode() const { return _selected; }

    /// The tree scrolls to a node that was not selected already. Null selects none.
    void SetSelectedNode(engine::Node* node);
    void _SetSelectedNode(engine::Node* node);

    /// Lets go of the node if it is the selected one.
    void Deselect(const engine::Node* node);

private:
    void _Pick();
    void _ShowOptions();
    void _ShowTree();
    void _Show(engine::Node* node);
    /// Returns whether the row is open.
    bool _ShowTreeNode(engine::Node* node);
    void _DrawOutlines();

    bool _advanced_infos_in_tree = false;
    bool _full_draw_mode = true;
    bool _recursive_draw = true;
    bool _scroll_to_selection = false;
    engine::Ref<engine::Node> _selected;
    /// Only while the page is being drawn.
    engine::Node* _hovered = nullptr;
};

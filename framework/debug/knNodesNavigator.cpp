/*
 * Draws the page that inspects the scene: picking with the pointer, options, the tree of nodes and
 * the editor of the selected node, in that order. Picking, clicks on rows and SetSelectedNode all
 * change the one selection, which the tree then opens up to and the editor shows. The row under
 * the pointer is noted during the walk, and outlines are drawn only after it. Show must run
 * between the start and the end of an ImGui window, once per frame.
 */
#include "framework/debug/knNodesNavigator.h"

#include "engine/scene/MenuItem.h"
#include "framework/core/knGame.h"
#include "framework/debug/knDebug.h"
#include "framework/debug/knNodeEditor.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knInput.h"
#include "framework/ui/knScenix.h"

#include <imgui.h>

using namespace engine;

namespace {

constexpr float COMPACT_SPACING = 1;
constexpr float COMPACT_INDENT = 10;
// The height kept free for the editor below the tree, in rows.
constexpr float EDITOR_ROWS = 16;
constexpr float OPACITY_FIELD_WIDTH = 25;

bool IsPicking() {
    // The engine's key number serves as ImGui's key index, so the backend has to report keys under
    // the same numbers.
    return ImGui::IsKeyDown(static_cast<int>(knNodesNavigator::SELECT_KEY));
}

/// A button without a picture, such as those that cover the screen to catch a tap beside a menu.
bool IsBareTouchArea(const Node& node) {
    return dynamic_cast<const MenuItem*>(&node) && node.getChildren().empty();
}

/// The topmost shown and named descendant that holds the point. Screens and menus have no size of their own, so the
/// search also goes through nodes that the point misses.
Node* FindNamedNodeAt(const Node& parent, Vec2 point) {
    // Backwards, because later children are drawn over earlier ones. A hidden child is passed over
    // with its whole subtree.
    for (auto child = parent.getChildren().rbegin(); child != parent.getChildren().rend(); ++child) {
        if (!(*child)->isVisible() || IsBareTouchArea(**child))
            continue;
        // Descendants come before the child itself, as they lie on top of it. An unnamed child is
        // never the result, but a named node inside it can be.
        if (Node* deeper = FindNamedNodeAt(**child, point))
            return deeper;
        if (!(*child)->getName().empty() && knScenix::IsPointInNode(point, *child))
            return *child;
    }
    return nullptr;
}

void ShowQuickControls(Node& node) {
    if (bool visible = node.isVisible(); ImGui::Checkbox("V", &visible))
        node.setVisible(visible);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(OPACITY_FIELD_WIDTH);
    // The clamp also holds for typed numbers; without it a typed 300 would wrap to 44 in the cast
    // to a byte.
    if (int opacity = node.getOpacity();
        ImGui::DragInt("Op", &opacity, 1, 0, OPAQUE, "%d", ImGuiSliderFlags_AlwaysClamp))
        node.setOpacity(static_cast<std::uint8_t>(opacity));
    ImGui::SameLine();
    ImGui::Text("Scale:%.1f, Tag:%d", node.getScaleX(), node.getTag());
}

} // namespace

void knNodesNavigator::Show() {
    if (!knDebug::Get || !knGame::Get->GetLoc().IsLoaded())
        return;
    // Takes away the outlines of the last drawing, for which _DrawOutlines adds new ones at the
    // end.
    knDebug::Get->ClearDebugShapes();

    ImGuiStyle& style = ImGui::GetStyle();
    // The style is shared by the whole overlay, so it is copied here and put back in the last
    // line. A return added in between would leave the other pages compact.
    const ImGuiStyle usualStyle = style;
    style.FramePadding = {COMPACT_SPACING, COMPACT_SPACING};
    style.ItemSpacing.y = COMPACT_SPACING;
    style.IndentSpacing = COMPACT_INDENT;
    // Rows this close would reach into each other.
    style.TouchExtraPadding = {};

    // Before the tree, so that the tree opens to the picked node in the same frame.
    if (IsPicking())
        _Pick();
    else
        ImGui::TextUnformatted("Press Left Shift to find the element below the cursor");
    _ShowOptions();
    _ShowTree();

    ImGui::BeginChild("SelectedNode");
    if (_selected)
        knNodeEditor::Show(*_selected);
    else
        ImGui::TextUnformatted("No node selected");
    ImGui::EndChild();

    _DrawOutlines();
    style = usualStyle;
}

void knNodesNavigator::SetSelectedNode(Node* node) {
    // Compared before the selection changes. The "|=" keeps an earlier request that no row has
    // answered yet.
    _scroll_to_selection |= node != _selected;
    _SetSelectedNode(node);
}

void knNodesNavigator::_SetSelectedNode(Node* node) {
    _selected = node;
}

void knNodesNavigator::Deselect(const Node* node) {
    if (node == _selected)
        _selected = nullptr;
}

void knNodesNavigator::_Pick() {
    const Vec2 mouse = knInput::Get->GetMousePosition();
    // Outside the game the last selection stays.
    if (mouse.x < 0 || mouse.y < 0) {
        ImGui::TextUnformatted("Mouse out of screen");
        return;
    }
    ImGui::TextUnformatted("Move the cursor on the game window to select it in the tree");
    Node* scene = knGame::Get->GetScene();
    // The pointer is measured from the safe area's corner and the nodes from the scene's, so the
    // origin is added.
    Node* hit = scene ? FindNamedNodeAt(*scene, mouse + knGraphics::Get->GetSafeOrigin()) : nullptr;
    // Where no named node is hit, the scene itself is selected and the tree folds up to its root.
    _selected = hit ? hit : scene;

    ImGui::BeginTooltip();
    ImGui::TextUnformatted(_selected ? _selected->getName().c_str() : "No Node Found");
    if (_selected)
        _ImGuiAdvancedInfos(*_selected, true);
    ImGui::EndTooltip();
}

void knNodesNavigator::_ShowOptions() {
    ImGui::Columns(2);
    ImGui::Checkbox("Show Advanced Infos In Tree", &_advanced_infos_in_tree);
    ImGui::NextColumn();
    // The second step leaves the right cell of the first row empty, so that the next two boxes
    // share a row.
    ImGui::NextColumn();
    ImGui::Checkbox("Full DebugDrawMode", &_full_draw_mode);
    ImGui::NextColumn();
    ImGui::Checkbox("Recursive Draw", &_recursive_draw);
    ImGui::Columns(1);
    ImGui::Separator();
}

void knNodesNavigator::_ShowTree() {
    // A negative height tells ImGui to leave that much free below the child. With rows of 20
    // pixels and a spacing of 1, the tree ends 16 * 20 + 1 = 321 pixels above the bottom.
    const float editorHeight = EDITOR_ROWS * ImGui::GetFrameHeightWithSpacing() + ImGui::GetStyle().ItemSpacing.y;
    ImGui::BeginChild("Tree", {0, -editorHeight});
    ImGui::Columns(2, "tree");
    _Show(knGame::Get->GetScene());
    ImGui::Columns(1);
    ImGui::EndChild();
    ImGui::Separator();
}

void knNodesNavigator::_Show(Node* node) {
    // All rows have the same label, so the node's address is what tells their IDs apart, also for
    // nodes without a name.
    ImGui::PushID(node);
    const bool open = _ShowTreeNode(node);
    ImGui::NextColumn();
    ShowQuickControls(*node);
    if (open && _advanced_infos_in_tree)
        _ImGuiAdvancedInfos(*node, false);
    // Each row steps through both columns before its children are drawn, which therefore begin in
    // the left one again.
    ImGui::NextColumn();

    if (open) {
        for (Node* child : node->getChildren())
            _Show(child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

bool knNodesNavigator::_ShowTreeNode(Node* node) {
    const bool leadsToSelection = _selected && knScenix::IsParentOfChild(node, _selected);
    // Set anew at each drawing, so a row on the way to the selection cannot be folded while that
    // selection lasts. While picking, all other rows are closed; at other times they stay as the
    // user left them.
    if (leadsToSelection || IsPicking())
        ImGui::SetNextItemOpen(leadsToSelection);

    // ImGui reports a leaf as open, so leaves also get the advanced infos and need the TreePop.
    const ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick |
                                     ImGuiTreeNodeFlags_SpanAvailWidth |
                                     (node->getChildren().empty() ? ImGuiTreeNodeFlags_Leaf : 0) |
                                     (node == _selected ? ImGuiTreeNodeFlags_Selected : 0);
    const bool open =
        ImGui::TreeNodeEx("row", flags, "%s (%s)", node->getName().empty() ? "<noname>" : node->getName().c_str(),
                          knScenix::ComputeNodeClassName(node).c_str());
    // A click on the selected row clears the selection.
    if (ImGui::IsItemClicked())
        _selected = node == _selected ? nullptr : node;
    // The request is used up only at the selected row, so it survives the rows drawn before it. It
    // is tested ahead of the key, so that it does not linger after picking.
    if (node == _selected && (std::exchange(_scroll_to_selection, false) || IsPicking()))
        ImGui::SetScrollHereY();

    // While picking, the pointer is meant for the game beneath.
    if (ImGui::IsItemHovered() && !IsPicking()) {
        _hovered = node;
        ImGui::BeginTooltip();
        _ImGuiAdvancedInfos(*node, true);
        ImGui::EndTooltip();
    }
    return open;
}

// Not during the walk over the tree, because the first shape adds a node to the scene.
void knNodesNavigator::_DrawOutlines() {
    using knScenix::DebugDrawMode;
    // The hovered node is a bare pointer that keeps nothing alive, so it is cleared as it is
    // taken. It goes before the selection.
    Node* target = _hovered ? std::exchange(_hovered, nullptr) : _selected.get();
    // The selection may have left the scene, and then there is nothing to outline.
    if (target && target->isRunning())
        knScenix::LogHierarchy(target, _full_draw_mode ? DebugDrawMode::BoxesAndLayouts : DebugDrawMode::Boxes, false,
                               _recursive_draw ? knScenix::ANY_DEPTH : 0);
}

/*
 * Draws ImGui fields that change a live node, and a text summary of a node that changes nothing.
 * Show begins with what each node has, placement and colour, and then tests for the kinds that
 * have more to offer. Most fields work on a copy of the property and call the setter only after a
 * change, so that merely looking at a node does not touch it. A layout is the exception: it is
 * edited in place and then applied.
 */
#include "framework/debug/knNodeEditor.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Director.h"
#include "framework/debug/knDebug.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutableMenu.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <array>

using namespace engine;

namespace {

// By how much a dragged field changes with each pixel.
constexpr float COARSE = 1;
// 20 pixels make 1, the distance between two opposite edges for an anchor.
constexpr float MEDIUM = 0.05f;
// 200 pixels make 1, so a layout's fractions cross their whole range in that distance.
constexpr float FINE = 0.005f;

constexpr float MAX_LINE_WIDTH = 1000;

/// For a point or a size. A maximum of 0 sets no limits.
template <class Pair>
bool DragPair(const char* label, Pair& pair, float speed, float maximum = 0) {
    // The binding lets one template serve both x and y and width and height. The values pass
    // through an array because ImGui wants two floats in a row.
    auto& [first, second] = pair;
    std::array values{first, second};
    const bool changed = ImGui::DragFloat2(label, values.data(), speed, 0, maximum);
    pair = {values[0], values[1]};
    return changed;
}

void EditPlacement(Node& node) {
    if (Vec2 position = node.getPosition(); DragPair("Position", position, COARSE))
        node.setPosition(position);

    // One field sets both scales while they are equal. Once they differ, as with 1 and 2, each
    // gets its own, since a common field would flatten the difference. If an edit makes them equal
    // again, the next drawing is back to one field.
    if (float x = node.getScaleX(), y = node.getScaleY(); x == y) {
        if (ImGui::DragFloat("Scale", &x, FINE))
            node.setScale(x);
    } else {
        if (ImGui::DragFloat("ScaleX", &x, FINE))
            node.setScaleX(x);
        if (ImGui::DragFloat("ScaleY", &y, FINE))
            node.setScaleY(y);
    }

    if (float rotation = node.getRotation(); ImGui::DragFloat("Rotation", &rotation, COARSE))
        node.setRotation(rotation);
    if (Vec2 anchor = node.getAnchorPoint(); DragPair("AnchorPoint", anchor, MEDIUM))
        node.setAnchorPoint(anchor);
    if (Size size = node.getContentSize(); DragPair("ContentSize", size, COARSE))
        node.setContentSize(size);
}

void EditColor(Node& node) {
    // The node's colour has no alpha of its own here, so a full one is filled in for the
    // conversion. ImGui edits floats from 0 to 1, and the result goes back to bytes without the
    // alpha.
    const Color4F color = Color4F::from(withAlpha(node.getColor(), OPAQUE));
    std::array rgb{color.r, color.g, color.b};
    if (ImGui::ColorEdit3("Color", rgb.data(), ImGuiColorEditFlags_NoInputs))
        node.setColor(Color4F{rgb[0], rgb[1], rgb[2]}.toBytes().rgb());
}

void EditLabel(knLabel& label) {
    // ImGui reports each edit while typing, so the label follows letter by letter.
    if (std::string text = label.GetRawString(); ImGui::InputText("Text", &text))
        label.setString(text);
    if (float width = label.getMaxLineWidth(); ImGui::DragFloat("MaxLineWidth", &width, COARSE, 0, MAX_LINE_WIDTH))
        label.setMaxLineWidth(width);
}

void EditLayout(knUILayoutable& layoutable) {
    ImGui::Separator();
    knUILayout* layout = layoutable._GetCurrentLayout();
    if (!layout) {
        ImGui::TextUnformatted("No Layout");
        return;
    }
    ImGui::Text("Layout Name: %s\nPosType: %d", layout->name.c_str(), static_cast<int>(layout->position_type));
    // The results are joined with "|=" and not "||", which would stop drawing the remaining fields
    // as soon as one had changed.
    bool changed = DragPair("Pos", layout->position, FINE, 1);
    changed |= DragPair("Pivot", layout->pivot, FINE, 1);
    changed |= DragPair("IdealSize", layout->ideal_size, FINE, 1);
    changed |= DragPair("MaxSize", layout->max_size, FINE, 1);
    changed |= ImGui::DragScalar("Alpha", ImGuiDataType_U8, &layout->alpha, FINE);
    // The fields have already written to the layout, but the node is placed by it only when it is
    // laid out again.
    if (changed)
        layoutable.ReLayout(false);
}

void ShowFrameNames(const Sprite& sprite) {
    ImGui::Separator();
    // One frame can be cached under several names, and the sprite does not tell by which it was
    // asked for, so all are listed.
    for (const std::string& name : Director::get().getSpriteFrames().namesOf(sprite.getSpriteFrame()))
        ImGui::Text("SpriteFrameName: %s", name.c_str());
}

} // namespace

void knNodeEditor::Show(Node& node) {
    ImGui::Text("Name: %s", node.getName().c_str());
    EditPlacement(node);
    EditColor(node);
    // The tests do not exclude each other: a label that is also layoutable gets both groups of
    // fields.
    if (auto* label = dynamic_cast<knLabel*>(&node))
        EditLabel(*label);
    if (knUILayoutable* layoutable = knScenix::ConvertToLayoutable(&node))
        EditLayout(*layoutable);
    if (const auto* menu = dynamic_cast<const knUILayoutableMenu*>(&node)) {
        ImGui::Text("Button Layer: %d", menu->GetInputLayer());
        ImGui::Text("IsActive: %d", menu->isEnabled());
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        ShowFrameNames(*sprite);
}

void _ImGuiAdvancedInfos(const Node& node, bool withCounts) {
    const Vec2 position = node.getPosition();
    const Color3B color = node.getColor();
    const Vec2 anchor = node.getAnchorPoint();
    const Size size = node.getContentSize();
    // A node without a parent shows a box of zeros.
    const Rect box = node.getParent() ? knScenix::GetWorldBoundingBox(&node) : Rect::ZERO;

    ImGui::Text("Name: \"%s\"", node.getName().c_str());
    ImGui::Text("Pos(%.1f,%.1f,%d,%d)", position.x, position.y, node.getZOrder(), knScenix::NodeDepth(&node));
    if (node.getScaleX() != node.getScaleY())
        ImGui::Text("Scale(%.2f,%.2f)", node.getScaleX(), node.getScaleY());
    else
        ImGui::Text("Scale(%.2f)", node.getScale());
    ImGui::Text("Col(%x,%x,%x)", color.r, color.g, color.b);
    ImGui::Text("Piv(%.1f,%.1f), cs(%.1f, %.1f)", anchor.x, anchor.y, size.width, size.height);
    ImGui::Text("BBworld(%.1f,%.1f)->(%.1f, %.1f)size(%.1f,%.1f)", box.minX(), box.minY(), box.maxX(), box.maxY(),
                box.size.width, box.size.height);
    ImGui::Text("CascadeOp:%d,CascadeCol:%d", node.isCascadingOpacity(), node.isCascadingColor());
    // The tree asks for no counts, because counting there would walk the same nodes again for each
    // open row above them; the tooltips describe a single node and ask for them.
    if (!withCounts)
        return;

    ImGui::Separator();
    knDebug::NodesInfo counts;
    counts.Compute(&node, node.isVisible());
    counts.ImGui();
}

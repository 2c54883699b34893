/*
 * Describes nodes as text and draws their boxes and layouts as debug shapes. LogHierarchy packs
 * its options into a HierarchyWalk, whose Visit goes down the tree, parents first, logging the
 * text of GenerateNodeInfos and passing the node to DrawShapesOf. Drawing goes through
 * knDebug::Get, which may be null; Visit tests it on behalf of the drawing helpers, which use it
 * unchecked.
 */
#include "engine/scene/Node.h"
#include "framework/debug/knDebug.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutable.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <typeinfo>

using namespace engine;
using knScenix::DebugDrawMode;

namespace {

constexpr std::size_t MAX_INFOS_LENGTH = 1023;

constexpr Color4F RED{1, 0, 0, 1};
constexpr std::array<Color4F, 5> DEPTH_COLORS{RED, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
constexpr Color4F SAFE_AREA_COLOR{1, 1, 1, 1};
constexpr Color4F GUIDE_COLOR{0.5f, 0.5f, 0.5f, 1};
constexpr Color4F NO_FILL{};
constexpr float FAINT_ALPHA = 0.1f;

constexpr float LAYOUT_MARK_RADIUS = 10;
constexpr int LAYOUT_MARK_SEGMENTS = 10;
constexpr float ANCHOR_MARK_RADIUS = 7;
constexpr int ANCHOR_MARK_SEGMENTS = 3;

char VisibilityLetter(const Node& node) {
    return node.isVisible() ? 'V' : 'H';
}

// A node without a parent, such as a scene, gets an empty box, which DrawShapesOf then leaves
// undrawn.
Rect WorldBoxIfAttached(const Node& node) {
    return node.getParent() ? knScenix::GetWorldBoundingBox(&node) : Rect::ZERO;
}

Vec2 FromParentToWorld(const Node& node, Vec2 point) {
    return node.getParent() ? node.getParent()->convertToWorldSpace(point) : point;
}

/// Lines across the frame, along the edges that a node of that size would have.
void DrawSizeGuides(const knUILayout& layout, Size size, Color4F color) {
    const Size frame = knGraphics::Get->GetFrameSize();
    // The pivot is the point of the box that lies at the position: at x 100 with a width of 40 and
    // a pivot of 0.5, the box runs from 80 to 120 before the conversion to the screen.
    const Rect box = knGraphics::Get->ViewportToScreen(Rect{layout.position - size.at(layout.pivot), size});
    if (size.width != knUILayout::KEEP_SCALE.width) {
        for (const float x : {box.minX(), box.maxX()})
            knDebug::Get->DrawLine({x, 0}, {x, frame.height}, color);
    }
    if (size.height != knUILayout::KEEP_SCALE.height) {
        for (const float y : {box.minY(), box.maxY()})
            knDebug::Get->DrawLine({0, y}, {frame.width, y}, color);
    }
}

void DrawLayout(const knUILayout& layout) {
    knDebug::Get->DrawRect(knGraphics::Get->GetSafeArea(), SAFE_AREA_COLOR, NO_FILL);
    knDebug::Get->DrawCircle(knGraphics::Get->ViewportToScreen(layout.position), GUIDE_COLOR, LAYOUT_MARK_RADIUS,
                             LAYOUT_MARK_SEGMENTS);
    DrawSizeGuides(layout, layout.ideal_size, GUIDE_COLOR);
    DrawSizeGuides(layout, layout.max_size, RED);
}

void DrawShapesOf(Node& node, int depth, DebugDrawMode mode) {
    // The colours repeat every five levels, so depth 5 is red again.
    const Color4F color = DEPTH_COLORS[static_cast<std::size_t>(depth) % DEPTH_COLORS.size()];
    const Color4F faint{color.r, color.g, color.b, FAINT_ALPHA};
    if (const Rect box = WorldBoxIfAttached(node); box.size != Size{})
        knDebug::Get->DrawRect(box, color, faint);
    if (mode != DebugDrawMode::BoxesAndLayouts)
        return;

    const knUILayoutable* layoutable = knScenix::ConvertToLayoutable(&node);
    if (layoutable && layoutable->_GetCurrentLayout())
        DrawLayout(*layoutable->_GetCurrentLayout());
    knDebug::Get->DrawPoint(FromParentToWorld(node, node.getPosition()), color);
    knDebug::Get->DrawCircle(FromParentToWorld(node, node.getAnchorPointInPoints()), faint, ANCHOR_MARK_RADIUS,
                             ANCHOR_MARK_SEGMENTS);
}

struct HierarchyWalk {
    DebugDrawMode draw_mode;
    bool log;
    int max_depth;
    int min_depth;
    bool include_invisible;

    void Visit(Node& node, int depth) const {
        // Leaving here skips the whole subtree, so a visible child of a skipped invisible node
        // isn't visited either. A negative max_depth sets no limit.
        if ((max_depth >= 0 && depth > max_depth) || !(node.isVisible() || include_invisible))
            return;
        // Only the root clears, before anything is drawn; clearing deeper down would wipe the
        // shapes of the nodes visited earlier.
        if (depth == 0 && knDebug::Get)
            knDebug::Get->ClearDebugShapes();
        // Nodes above min_depth are passed through in silence, since their descendants may be deep
        // enough. The starred width indents by one space a level.
        if (depth >= min_depth && log)
            knLog::Report("", "%*s %02d %s", depth, "", depth, knScenix::GenerateNodeInfos(&node).c_str());
        if (depth >= min_depth && draw_mode != DebugDrawMode::None && knDebug::Get)
            DrawShapesOf(node, depth, draw_mode);

        // A copy, as the first shape adds the debug layer to the scene.
        for (Node* child : std::vector(node.getChildren()))
            Visit(*child, depth + 1);
    }
};

} // namespace

std::string knScenix::ComputeNodeClassName(const engine::Node* node) {
    // The compiler's type information holds the mangled name, which only a demangler makes readable.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the deleter std::free.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    std::string_view name = status == 0 && readable ? readable.get() : mangled;
    // Both prefixes are tried in turn, so engine::Sprite comes out as Sprite. The view may point
    // into the buffer that readable frees, so the return has to make a copy.
    for (const std::string_view prefix : {"class ", "engine::"}) {
        if (name.starts_with(prefix))
            name.remove_prefix(prefix.size());
    }
    return std::string(name);
}

std::string knScenix::GenerateNodeInfos(const engine::Node* node) {
    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    const Size size = node->getContentSize();
    const Rect box = WorldBoxIfAttached(*node);
    // The opacity is written in hexadecimal after the visibility letter: Vff is visible and
    // opaque. The group pos holds x, y, the z order and the depth in the tree.
    return knFormat("%s:%s:%c%02x pos(%.1f,%.1f,%d,%d), piv(%.1f, %.1f), cs(%.1f,%.1f), scale(%.1f) "
                    "(bbwrld:(%.1f,%.1f)->(%.1f,%.1f)size(%.1f,%.1f) tag(%d)",
                    node->getName().c_str(), ComputeNodeClassName(node).c_str(), VisibilityLetter(*node),
                    node->getOpacity(), position.x, position.y, node->getZOrder(), NodeDepth(node), anchor.x, anchor.y,
                    size.width, size.height, node->getScaleX(), box.minX(), box.minY(), box.maxX(), box.maxY(),
                    box.size.width, box.size.height, node->getTag())
        .substr(0, MAX_INFOS_LENGTH);
}

std::string knScenix::GenerateNodeInfosShort(const engine::Node* node) {
    return knFormat("%s:%s:%c %.1f,%.1f", node->getName().c_str(), ComputeNodeClassName(node).c_str(),
                    VisibilityLetter(*node), node->getPosition().x, node->getPosition().y);
}

std::string knScenix::LogRect(const Rect& box) {
    // Fractions are cut off, not rounded, so the numbers may not add up: from 0.6 to 2.4 with size
    // 1.8 is written as from 0 to 2 with size 1.
    const auto whole = [](float value) { return static_cast<int>(value); };
    return knFormat("from (%d,%d) to (%d,%d) (size=%d,%d)", whole(box.minX()), whole(box.minY()), whole(box.maxX()),
                    whole(box.maxY()), whole(box.size.width), whole(box.size.height));
}

void knScenix::LogHierarchy(engine::Node* node, DebugDrawMode drawMode, bool log, int maxDepth, int minDepth,
                            bool includeInvisible) {
    // Depth counts from this node, whereas the depth inside GenerateNodeInfos counts from the top
    // of the tree.
    HierarchyWalk{drawMode, log, maxDepth, minDepth, includeInvisible}.Visit(*node, 0);
}

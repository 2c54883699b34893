/*
 * Searches the node tree by predicate, tag, point or path, and answers questions about ancestry.
 * The searches that return a node give null when nothing matches. FQN and GetNodeByFQN are
 * counterparts: the first names unnamed nodes as it climbs, using the shared counter, so that the
 * second can walk down the same names from the scene.
 */
#include "engine/scene/Node.h"
#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"
#include "framework/debug/knDebug.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutable.h"

using namespace engine;

namespace {

/// The developer tools' own nodes, which lie over everything and would be all that a hit test ever found.
constexpr std::string_view IGNORED_CHILDREN[]{knDebug::OVERLAY_NODE_NAME, knDebug::DRAW_NODE_NAME};

int unnamedCount = 0;

} // namespace

knUILayoutable* knScenix::ConvertToLayoutable(engine::Node* node) {
    return dynamic_cast<knUILayoutable*>(node);
}

engine::Node* knScenix::Enumerate(engine::Node* node, const std::function<bool(engine::Node*)>& predicate) {
    // Calling an empty std::function would throw.
    if (!predicate)
        return nullptr;
    if (predicate(node))
        return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = Enumerate(child, predicate))
            return found;
    }
    return nullptr;
}

engine::Node* knScenix::GetChildByTagRecursively(int tag, const engine::Node* node) {
    // All direct children are tried before any grandchild, and the starting node itself is not
    // tested.
    if (engine::Node* direct = node->getChildByTag(tag))
        return direct;
    for (const engine::Node* child : node->getChildren()) {
        if (engine::Node* found = GetChildByTagRecursively(tag, child))
            return found;
    }
    return nullptr;
}

engine::Node* knScenix::FindChildrenContainingPoint(const engine::Node* node, Vec2 worldPoint, bool namedOnly,
                                                    bool recursive, bool visibleOnly) {
    if (visibleOnly && !node->isVisible())
        return nullptr;
    engine::Node* hit = nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (std::ranges::count(IGNORED_CHILDREN, child->getName()) > 0)
            continue;
        if (IsPointInNode(worldPoint, child) && !(namedOnly && child->getName().empty()))
            hit = child;
        if (!recursive)
            continue;
        // The search goes on below a child whose own box misses the point, as descendants may lie
        // outside it. A deeper hit replaces the child.
        if (engine::Node* deeper = FindChildrenContainingPoint(child, worldPoint, namedOnly, true, true))
            hit = deeper;
    }
    return hit;
}

bool knScenix::IsPointInNode(Vec2 worldPoint, const engine::Node* node, float scaleX, float scaleY) {
    const auto within = [](float coordinate, float length, float scale) {
        // Half of the added length goes to each side: scale 1.5 on a length of 100 accepts -25 up
        // to, but not including, 125.
        const float margin = (scale - 1) * length / 2;
        return coordinate >= -margin && coordinate < length + margin;
    };
    const Vec2 point = node->convertToNodeSpace(worldPoint);
    const Size size = node->getContentSize();
    return within(point.x, size.width, scaleX) && within(point.y, size.height, scaleY);
}

bool knScenix::IsParentOfChild(const engine::Node* parent, const engine::Node* child) {
    const engine::Node* above = child->getParent();
    return above && (above == parent || IsParentOfChild(parent, above));
}

int knScenix::NodeDepth(const engine::Node* node) {
    return node->getParent() ? 1 + NodeDepth(node->getParent()) : 0;
}

std::string knScenix::FQN(engine::Node* node) {
    std::string path;
    for (; node; node = node->getParent()) {
        // The name stays on the node, so asking again gives the same path. The scene may remain
        // nameless, which gives the double slash at the start.
        if (node->getName().empty() && node != knGame::Get->GetScene())
            node->setName(ComputeRandomName());
        path.insert(0, "/" + node->getName());
    }
    return path;
}

engine::Node* knScenix::GetNodeByFQN(const std::string& path) {
    // The part before the leading slash, and the scene's name.
    constexpr std::ptrdiff_t LEADING_PARTS = 2;
    std::vector<std::string> names = knGenerics::SplitWithDelim(path, '/');
    // The minimum keeps erase within a short path; with no names left, the scene itself is
    // returned.
    names.erase(names.begin(), names.begin() + std::min(LEADING_PARTS, std::ssize(names)));
    return GetNodeByNames(knGame::Get->GetScene(), names);
}

engine::Node* knScenix::GetNodeByNames(engine::Node* node, const std::vector<std::string>& names) {
    for (auto name = names.begin(); node && name != names.end(); ++name)
        node = node->getChildByName(*name);
    return node;
}

std::string knScenix::ComputeRandomName() {
    // Counts up rather than drawing a random number; after a reset the names start over and can
    // repeat.
    return knFormat("<unnamed%03d>", unnamedCount++);
}

void knScenix::ResetRandomNames() {
    unnamedCount = 0;
}

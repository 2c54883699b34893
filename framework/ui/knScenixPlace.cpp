/*
 * Measures the boxes of nodes and subtrees, and places, scales and aligns nodes by their sizes.
 * The recursive measurements run through MergeBoxes, which is given the transform into the target
 * space, or none, and grows one box on the way down. That box counts as empty while its size is
 * zero, so callers start with a default one or pass one to be extended.
 */
#include "engine/scene/Sprite.h"
#include "framework/debug/knDebugVar.h"
#include "framework/ui/knScenix.h"

#include <optional>

using namespace engine;

namespace {

/// How far beyond its parent the overlay's sliders move a child, in sizes of the parent.
constexpr Vec2 DEBUG_PLACEMENT_MIN{-0.1f, -0.1f};
constexpr Vec2 DEBUG_PLACEMENT_MAX{1.1f, 1.1f};

Transform ParentToWorld(const Node& node) {
    return node.getParent() ? node.getParent()->getTransformToWorld() : Transform{};
}

/// `fromParent` leads from the parent's space to that of `box`. Without it, each box stays in its own parent's space.
void MergeBoxes(const Node& node, std::optional<Transform> fromParent, Rect& box) {
    if (node.getTag() == knScenix::NO_BOX_TAG)
        return;
    const Rect own = fromParent ? fromParent->apply(node.getBoundingBox()) : node.getBoundingBox();
    // The first box replaces the empty one, since uniting the two could draw in the origin: a box
    // from 50 to 60 would become 0 to 60.
    if (!knScenix::_IgnoredForBBox(&node) && own.size != Size{})
        box = box.size == Size{} ? own : box.unitedWith(own);

    // From here on it leads from this node's own space, where its children's boxes lie: first to
    // the parent, then on to the target. It is passed by value, so siblings don't affect each
    // other.
    if (fromParent)
        fromParent = *fromParent * node.getTransformToParent();
    for (const Node* child : node.getChildren())
        MergeBoxes(*child, fromParent, box);
}

Rect TrimmedBoxAbout(Vec2 center, const SpriteFrame& frame) {
    const Size size = frame.getRect().size;
    // With centre (100, 100), offset (5, 0) and size 40 by 20, the box starts at (85, 90).
    return {center + frame.getOffset() - size.at(CENTER), size};
}

} // namespace

Rect knScenix::GetWorldBoundingBox(const engine::Node* node, const SpriteFrame* frame) {
    return ParentToWorld(*node).apply(frame ? TrimmedBoxAbout({}, *frame) : node->getBoundingBox());
}

Rect knScenix::GetWorldBoundingBoxSpriteFrame(const Sprite* sprite) {
    const Rect box = sprite->getBoundingBox();
    const SpriteFrame* frame = sprite->getSpriteFrame();
    return ParentToWorld(*sprite).apply(frame ? TrimmedBoxAbout(box.center(), *frame) : box);
}

void knScenix::ComputeBoundingBoxRecursively(const engine::Node* node, Rect& box, bool world) {
    MergeBoxes(*node, world ? std::optional(ParentToWorld(*node)) : std::nullopt, box);
}

Rect knScenix::ComputeWorldBox(const engine::Node* node) {
    Rect box;
    ComputeBoundingBoxRecursively(node, box, true);
    return box;
}

Rect knScenix::ComputeBoxInParent(const engine::Node* node) {
    Rect box;
    // The identity transform carries all descendants into the parent's space; std::nullopt would
    // leave each box in its own parent's space.
    MergeBoxes(*node, Transform{}, box);
    return box;
}

bool knScenix::_IgnoredForBBox(const engine::Node* node) {
    const int tag = node->getTag();
    return tag == MENU_TAG || tag == NO_OWN_BOX_TAG || tag == NO_BOX_TAG;
}

void knScenix::EnlargeRect(Rect& box, float amount) {
    const Vec2 margin{amount, amount};
    box = Rect::fromCorners(box.origin - margin, box.max() + margin);
}

void knScenix::SetIdentity(engine::Node* node) {
    // Rotation and anchor stay as they are.
    node->setPosition({});
    node->setScale(1);
}

void knScenix::PlaceAtCenter(engine::Node* parent, engine::Node* child) {
    PlaceRelative(parent, child, CENTER);
}

void knScenix::PlaceRelative(engine::Node* parent, engine::Node* child, Vec2 relative) {
    child->setPosition(parent->getContentSize().at(relative));
    if (!child->getParent())
        parent->addChild(child);
}

void knScenix::PlaceRelativeDBG(engine::Node* parent, engine::Node* child, Vec2 relative) {
    // Has to come first: it may add the child to the parent, which the test for isTrueParent
    // relies on.
    PlaceRelative(parent, child, relative);

    // The variable outlives the nodes, so it keeps neither. It is handed the child, and so finds a true parent again.
    const auto place = [isTrueParent = child->getParent() == parent,
                        size = parent->getContentSize()](engine::Node* node, Vec2 value) {
        // Under the true parent the size is read anew, so a resize is followed; otherwise the size
        // captured at the call is used.
        node->setPosition((isTrueParent ? node->getParent()->getContentSize() : size).at(value));
    };
    const knDebugVar variable(child, "PlaceRel", relative, place);
    variable->minimum = DEBUG_PLACEMENT_MIN;
    variable->maximum = DEBUG_PLACEMENT_MAX;
}

void knScenix::ScaleXRelative(const engine::Node* parent, engine::Node* child, float scale, bool parentBox,
                              bool childBox) {
    const auto widthOf = [](const engine::Node* node, bool box) {
        return (box ? ComputeWorldBox(node).size : node->getContentSize()).width;
    };
    // Sets one scale for both axes. A parent 200 wide, a child 50 wide and a scale of 0.5 give 2,
    // so the child becomes 100 wide. The child's width must not be zero.
    child->setScale(scale * widthOf(parent, parentBox) / widthOf(child, childBox));
}

void knScenix::LayoutAndSizeMenuItem(engine::Node* item) {
    Rect box;
    ComputeBoundingBoxRecursively(item, box, false);
    item->setContentSize(box.size);
    // Moves the corner of the box to the item's origin: with a box starting at (-30, -10), a child
    // at (0, 0) goes to (30, 10).
    for (engine::Node* child : item->getChildren())
        child->setPosition(child->getPosition() - box.origin);
}

void knScenix::Center2NodesSideBySide(engine::Node* left, engine::Node* right, float spacing, float anchorY) {
    left->setAnchorPoint({1, anchorY});
    right->setAnchorPoint({0, anchorY});
    // The pair reaches as far from the gap as each node is wide, so its centre is off by half the difference.
    const float leftWidth = left->getContentSize().width * left->getScaleX();
    const float rightWidth = right->getContentSize().width * right->getScaleX();
    // Widths of 100 and 60 with a spacing of 10 give 105 - 85 = 20: the wider left node pushes the
    // pair to the right.
    const Vec2 shift{leftWidth + spacing / 2 - (leftWidth + rightWidth + spacing) / 2, 0};
    left->setPosition(left->getPosition() + shift);
    right->setPosition(right->getPosition() + shift);
}

void knScenix::SafeRemoveFromParent(engine::Node* node) {
    if (node && node->getParent() && node->getParent()->isRunning())
        node->removeFromParent();
}

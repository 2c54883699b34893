/*
 * Checks the scene helpers: bounding boxes, slices of sprite frames, node paths, hit tests,
 * placing and removing nodes, animated sprites, hierarchy logs and debug variables. Tests build
 * small trees under one root node that hangs in the running scene, so world boxes and paths can be
 * worked out by hand. Paths tie several helpers together, as a debug variable finds its node again
 * through the same path that names it.
 */
#include "framework/ui/knScenix.h"

#include "engine/scene/Sprite.h"
#include "framework/debug/knDebug.h"
#include "framework/debug/knDebugVar.h"
#include "framework/debug/knDebugVars.h"
#include "framework/ui/knUILayoutableNode.h"
#include "tests/framework/ui/UIFixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class knScenixTest : public testing::Test {
protected:
    // A null parent leaves the node detached, so that a test can attach it later.
    static Node* Named(const char* name, Node* parent, Size size = {}) {
        Node* node = Box(size, parent);
        node->setName(name);
        return node;
    }

    TestApp app;
    // Must stay below app, since members are initialised in order of declaration and this one
    // needs the game's scene.
    Node* root = Named("root", app.Game().GetScene());
};

TEST_F(knScenixTest, ARecursiveBoxLeavesOutWhatIsTaggedSo) {
    root->setPosition({100, 100});
    root->setScale(2);
    // The menu tag leaves out the menu's own 900 by 900 but still counts its child, whereas the
    // other tag drops a node together with its children.
    Node* menu = Box({900, 900}, root, {5, 5});
    menu->setTag(knScenix::MENU_TAG);
    Box({10, 10}, menu, {5, 5});
    Box({10, 20}, root, {30, 30});
    Node* ignored = Box({900, 900}, root);
    ignored->setTag(knScenix::NO_BOX_TAG);
    Box({900, 900}, ignored);

    // Within root the counted boxes span (10, 10) to (40, 50). Scale 2 and offset 100 turn that
    // into an origin of 120 and a size of 60 by 80.
    EXPECT_TRUE(Near(knScenix::ComputeWorldBox(root), {{120, 120}, {60, 80}}));
    // Without the recursion into world space, each box counts in its own parent's coordinates: (5,
    // 5) to (15, 15) and (30, 30) to (40, 50) are joined as they stand.
    Rect eachInItsParent;
    knScenix::ComputeBoundingBoxRecursively(root, eachInItsParent, false);
    EXPECT_TRUE(Near(eachInItsParent, {{5, 5}, {35, 45}}));
}

TEST_F(knScenixTest, SlicesCutAPictureIntoThreeBands) {
    const SpriteFrame* frame = SpriteFrame::create(knGraphics::Get->GetBlankTexture(), {{10, 20}, {100, 200}});
    struct Case {
        knUIPosition slice;
        Rect band, center;
    };
    // The frame is 200 high and its centre starts at 40 and is 60 high, so the bands are 40, 60
    // and 100 high and start at 20, 60 and 120 in the texture. The centre keeps its x range in
    // each band, but has a height only in the middle one.
    for (const Case& row : {Case{knUIPosition::Top, {{10, 20}, {100, 40}}, {{30, 40}, {50, 0}}},
                            {knUIPosition::Middle, {{10, 60}, {100, 60}}, {{30, 0}, {50, 60}}},
                            {knUIPosition::Bottom, {{10, 120}, {100, 100}}, {{30, 0}, {50, 0}}}}) {
        Rect center;
        const SpriteFrame* band = knScenix::_GenSubSpriteFrame(frame, {{30, 40}, {50, 60}}, row.slice, center);
        EXPECT_TRUE(Near(band->getRect(), row.band));
        EXPECT_TRUE(Near(band->getUntrimmedSize(), row.band.size));
        EXPECT_TRUE(Near(center, row.center));
    }
}

TEST_F(knScenixTest, APathLeadsBackToItsNode) {
    Node* leaf = Named("leaf", Box({}, root));
    // Building the path gives the nameless box a name that stays with it, or the lookup could not
    // find it again. That uses up number 000, so the next name is 001.
    EXPECT_EQ(knScenix::FQN(leaf), "//root/<unnamed000>/leaf");
    EXPECT_EQ(knScenix::GetNodeByFQN(knScenix::FQN(leaf)), leaf);
    EXPECT_EQ(knScenix::ComputeRandomName(), "<unnamed001>");
    EXPECT_EQ(knScenix::GetNodeByFQN("//root/missing/leaf"), nullptr);
    EXPECT_EQ(knScenix::GetNodeByFQN(""), app.Game().GetScene());
}

TEST_F(knScenixTest, AHitTestFindsTheLastNodeUnderThePoint) {
    constexpr Size SIZE{100, 100};
    Node* inner = Named("inner", Box(SIZE, root), SIZE);
    Node* unnamed = Box(SIZE, root);
    // This overlay and its window come last, cover the point and have names, but hit tests must
    // pass over the whole subtree.
    Named("window", Named(knDebug::OVERLAY_NODE_NAME, root, SIZE), SIZE);
    const auto hit = [this](Vec2 point, bool namedOnly, bool recursive) {
        return knScenix::FindChildrenContainingPoint(root, point, namedOnly, recursive, true);
    };
    // The later sibling wins unless names are required, and then the search has to go down to
    // inner, as its parent is nameless too.
    EXPECT_EQ(hit({0, 0}, false, true), unnamed);
    EXPECT_EQ(hit({0, 0}, true, true), inner);
    EXPECT_EQ(hit({0, 0}, true, false), nullptr);
    EXPECT_EQ(hit({100, 0}, false, true), nullptr);
    // A factor of 1.2 widens 100 to 120 around the centre, so x now starts at -10.
    EXPECT_TRUE(knScenix::IsPointInNode({-9.9f, 0}, inner, 1.2f, 1));
    inner->getParent()->setVisible(false);
    EXPECT_EQ(hit({0, 0}, true, true), nullptr);
}

TEST_F(knScenixTest, ANodesBoxHoldsItsLowerEdgesAndNotItsUpperOnes) {
    const Node* node = Box({100, 50}, root);
    struct Case {
        Vec2 point;
        float scale;
        bool inside;
    };
    // Enlarged by 1.2 around its centre, the box spans -10 to 110 and -5 to 55. Points on the
    // lower bounds are inside, and points on the upper ones are outside.
    for (const Case& row : {Case{{0, 0}, 1, true},
                            {{100, 10}, 1, false},
                            {{10, 50}, 1, false},
                            {{-10, -5}, 1.2f, true},
                            {{109.9f, 54.9f}, 1.2f, true},
                            {{110, 10}, 1.2f, false},
                            {{-10.1f, 10}, 1.2f, false}})
        EXPECT_EQ(knScenix::IsPointInNode(row.point, node, row.scale, row.scale), row.inside)
            << row.point.x << "," << row.point.y << " at " << row.scale;
}

TEST_F(knScenixTest, ANodeLeavesOnlyARunningParent) {
    Node* detached = Box({});
    Node* child = Box({}, detached);
    // The parent isn't part of the running scene, so the call does nothing.
    knScenix::SafeRemoveFromParent(child);
    EXPECT_EQ(child->getParent(), detached);

    child = Box({}, root);
    knScenix::SafeRemoveFromParent(child);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(knScenixTest, ADirectChildWithTheTagWinsOverADeeperOne) {
    // The deeper node comes first in the tree, so a plain depth-first search would return it.
    Box({}, Box({}, root))->setTag(7);
    Node* direct = Box({}, root);
    direct->setTag(7);
    EXPECT_EQ(knScenix::GetChildByTagRecursively(7, root), direct);
}

TEST_F(knScenixTest, TwoNodesSideBySideAreCentredAsAPair) {
    Node* left = Box({10, 10}, root, {-2, 0});
    left->setScale(3);
    // The scaled width counts: 30 + 4 + 50 = 84, so the pair spans -42 to 42.
    knScenix::Center2NodesSideBySide(left, Box({50, 30}, root, {2, 0}), 4, 0.5f);
    EXPECT_TRUE(Near(knScenix::ComputeWorldBox(root), {{-42, -15}, {84, 30}}));
}

TEST_F(knScenixTest, AnAnimatedSpriteWaitsPlaysAndLeaves) {
    CacheAnimation("burst", 3);
    // The sprite removes itself from the scene when it is done, and this reference keeps it alive
    // for the last check.
    const Ref<Sprite> sprite = app.Add(knScenix::CreateSpriteWithAnim("burst", 1, 1, false, true));
    app->Step(0.9f);
    EXPECT_FALSE(sprite->isVisible());
    app->Step(1.3f);
    EXPECT_TRUE(sprite->isVisible() && sprite->isRunning());
    app->Step(0.2f);
    EXPECT_FALSE(sprite->isRunning());

    EXPECT_EQ(knScenix::CreateSpriteWithAnim("none", 0, 0, true, false), nullptr);
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("can't find anim none"));
}

TEST_F(knScenixTest, LogsAHierarchyBetweenTwoDepths) {
    Named("deep", Named("child", root, {10, 20}));
    Named("hidden", root)->setVisible(false);
    const std::size_t before = app.Log().Lines().size();
    // Both depth bounds are 1, which leaves out root at depth 0 and deep at depth 2. The invisible
    // child is skipped as well, so one line remains.
    knScenix::LogHierarchy(root, knScenix::DebugDrawMode::BoxesAndLayouts, true, 1, 1, false);
    ASSERT_EQ(app.Log().Lines().size(), before + 1);
    EXPECT_EQ(app.Log().Lines().back(), ":   01 child:Node:Vff pos(0.0,0.0,0,2), piv(0.0, 0.0), cs(10.0,20.0), "
                                        "scale(1.0) (bbwrld:(0.0,0.0)->(10.0,20.0)size(10.0,20.0) tag(-1)");

    Node* panel = knUILayoutableNode::create("panel");
    panel->setVisible(false);
    EXPECT_EQ(knScenix::GenerateNodeInfosShort(panel), "panel:knUILayoutableNode:H 0.0,0.0");
}

TEST_F(knScenixTest, ADebugVariableMovesTheNodeThatHasItsPath) {
    // Variables outlive their nodes, so the second round meets the one that the first left under
    // the same path.
    for (const Vec2 edit : {Vec2{0.1f, 0.2f}, {1, 1}}) {
        Node* parent = Named("panel", nullptr, {200, 100});
        Node* child = Named("icon", nullptr);
        knScenix::PlaceRelativeDBG(parent, child, CENTER);
        // The nodes aren't in the scene yet, so the new variable has no final path and is counted
        // as a provisional one.
        const std::size_t whileProvisional = knDebug::GetVars().GetAll().size();
        const bool known = knDebugGetVar("//root/panel/icon#PlaceRel");
        root->addChild(parent);
        app->Advance();
        // After a frame in the scene the provisional variable takes its real path. In the first
        // round the count stays the same; in the second the path is already known, so the two
        // become one and the count drops by 1.
        EXPECT_EQ(knDebug::GetVars().GetAll().size(), whileProvisional - (known ? 1 : 0));

        auto* variable = dynamic_cast<knDebugPointVar*>(knDebugGetVar("//root/panel/icon#PlaceRel"));
        ASSERT_NE(variable, nullptr);
        variable->value = edit;
        variable->CallCallback();
        // The value is a fraction of the parent's size: (0.1, 0.2) of 200 by 100 is (20, 20).
        EXPECT_TRUE(Near(child->getPosition(), parent->getContentSize().at(edit)));

        parent->removeFromParent();
        // The variable looks up its path on each call instead of holding the node, so a removed
        // node gives an error message.
        variable->CallCallback();
        EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("can't find node by fqn"));
    }
}

} // namespace

/*
 * Checks that layoutable nodes turn named layouts, given mostly in fractions of the screen, into
 * position, scale and opacity. A node keeps layouts for each orientation, applies the current one
 * when it enters the scene or the screen changes, and can tween to another by name. The fixture
 * uses a landscape screen of 1000 by 500 and nodes whose content is 100 by 50, so expected pixels
 * are easy to derive. Results are read from world boxes, because the content lies off the node's
 * origin.
 */
#include "engine/actions/Actions.h"
#include "engine/system/View.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutHelpers.h"
#include "framework/ui/knUILayoutableNode.h"
#include "framework/ui/knUILayoutableScale9Sprite.h"
#include "tests/framework/ui/UIFixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class knUILayoutableTest : public testing::Test {
protected:
    static constexpr Size SCREEN{1000, 500};

    /// A layoutable whose box is 100 by 50, and lies off its origin.
    knUILayoutableNode* AddNode(Node* parent = nullptr) {
        knUILayoutableNode* node = knUILayoutableNode::create("node");
        Box({100, 50}, node, {-30, 10});
        (parent ? parent : &app.Mode())->addChild(node);
        return node;
    }

    // Keeps the scale, so such layouts differ only in place and opacity.
    static knUILayout* At(const std::string& name, Vec2 position, std::uint8_t alpha = OPAQUE) {
        return knUILayout::create(name, position, CENTER, knUILayout::KEEP_SCALE, {}, {}, alpha);
    }

    static Vec2 CenterOf(const Node* node) { return knScenix::ComputeWorldBox(node).center(); }

    TestApp app{TestApp::Load::Nothing, SCREEN};
};

TEST_F(knUILayoutableTest, SizesTheNodeFromTheIdealAndTheMaximum) {
    struct Case {
        Size ideal, max, pixels;
    };
    // With one ideal side the other follows the shape of the content: half of 1000 is 500, and the
    // height becomes 250. A maximum then shrinks both sides together, as in the second row, where
    // 0.3 of 500 limits the height to 150. With both ideal sides given, the content is stretched
    // to 200 by 400 and the maximum is ignored.
    for (const Case& row : {Case{{0.5f, 0}, {}, {500, 250}},
                            {{0.5f, -1}, {0, 0.3f}, {300, 150}},
                            {{0, 0.4f}, {}, {400, 200}},
                            {{-1, 0.4f}, {0.1f, 0}, {100, 50}},
                            {{0.2f, 0.8f}, {0.1f, 0.1f}, {200, 400}},
                            {knUILayout::KEEP_SCALE, {}, {100, 50}}}) {
        knUILayoutableNode* node = AddNode();
        node->AddLayout(knUILayout::create("main", CENTER, CENTER, row.ideal, row.max));
        EXPECT_TRUE(Near(knScenix::ComputeWorldBox(node).size, row.pixels));
        EXPECT_TRUE(Near(CenterOf(node), {500, 250}));
    }
}

TEST_F(knUILayoutableTest, ReadsThePositionInTheUnitsOfItsType) {
    using enum knUIPositionType;
    struct Case {
        knUIPositionType type;
        Vec2 position, corner;
    };
    // The units mix freely for each axis. 0.1 screen heights are 50, 2 node widths are 200, and -2
    // node heights from the top give 500 - 100 = 400. Pixels from the right or top count from the
    // last pixel, so 0 gives 999 and 10 gives 489. The keeping types leave the content's own
    // offset, -30 or 10, on their axis.
    for (const Case& row : {Case{Viewport, {0.1f, 0.2f}, {100, 100}},
                            {XInScreenHeights | YInScreenWidths, {0.1f, 0.2f}, {50, 200}},
                            {XInNodeWidths | YInNodeHeightsFromBottom, {2, 3}, {200, 150}},
                            {YInNodeHeightsFromTop, {0, -2}, {0, 400}},
                            {XInPixelsFromLeft | YInPixelsFromBottom, {7, 9}, {7, 9}},
                            {XInPixelsFromRight | YInPixelsFromTop, {0, 10}, {999, 489}},
                            {KeepX, CENTER, {-30, 250}},
                            {KeepY, CENTER, {500, 10}}}) {
        knUILayoutableNode* node = AddNode();
        node->AddLayout(knUILayout::create("main", row.position, BOTTOM_LEFT, knUILayout::KEEP_SCALE, {}, row.type));
        EXPECT_TRUE(Near(knScenix::ComputeWorldBox(node).origin, row.corner)) << static_cast<int>(row.type);
    }
}

TEST_F(knUILayoutableTest, IsMeasuredAlikeWhereverItsParentIs) {
    Node* parent = Box({}, &app.Mode(), {300, -80});
    parent->setScale(3);
    knUILayoutableNode* node = AddNode(parent);
    node->AddLayout(knUILayout::create("main", CENTER, CENTER, {0.5f, 0}));
    // The layout applies in the parent's coordinates as if the parent were the screen, so the
    // parent's offset and scale come on top and are not compensated.
    EXPECT_TRUE(Near(knScenix::ComputeBoxInParent(node), {{250, 125}, {500, 250}}));
}

TEST_F(knUILayoutableTest, TakesTheLayoutOfTheOrientationOnEnteringAndOnEveryResize) {
    knUILayoutableNode* node = knUILayoutableNode::create("node");
    Box({100, 50}, node);
    // The first layout is for landscape and the second for portrait. A square screen counts as
    // portrait, so 400 by 400 leads to 0.8 * 400 = 320.
    node->AddLayouts(At("main", {0.2f, 0.2f}), At("main", {0.8f, 0.8f}));
    node->AddLayout(At("other", {}));
    // Outside the scene, adding layouts moves nothing.
    EXPECT_EQ(node->getPosition(), Vec2{});

    app.Add(node);
    EXPECT_TRUE(Near(CenterOf(node), {200, 100}));
    app.Resize({400, 400});
    EXPECT_TRUE(Near(CenterOf(node), {320, 320}));
    // Adding a layout under a known name replaces the old one, and as it is the current one the
    // node moves at once.
    node->AddLayout(At("main", CENTER));
    EXPECT_TRUE(Near(CenterOf(node), {200, 200}));
}

TEST_F(knUILayoutableTest, ANineSliceSpriteWaitsToBePlacedUntilItsOwnerAsks) {
    auto* sprite = make<knUILayoutableScale9Sprite>(
        SpriteFrame::create(knGraphics::Get->GetBlankTexture(), {{}, {4, 4}}), Rect{{1, 1}, {2, 2}});
    sprite->setContentSize({100, 50});
    sprite->setPosition({10, 20});
    sprite->AddLayout(At("main", CENTER));
    app.Add(sprite);
    // Unlike the plain node, this sprite is not placed by adding a layout or by entering the
    // scene, so its own position stands until ReLayout.
    EXPECT_EQ(sprite->getPosition(), Vec2(10, 20));

    sprite->ReLayout(true);
    EXPECT_TRUE(Near(CenterOf(sprite), {500, 250}));
}

TEST_F(knUILayoutableTest, FollowsTheSafeAreaAndItsOrientationRatherThanTheFrame) {
    knUILayoutableNode* node = AddNode();
    node->AddLayouts(At("main", CENTER), knUILayout::create("main", TOP_RIGHT, TOP_RIGHT, {0.5f, 0}));
    // The safe area is 400 by 450, taller than wide, so the portrait layout applies although the
    // frame is landscape. Half of 400 is 200, and the upper right corner (500, 480) gives the
    // origin (300, 380).
    Director::get().getView()->setSafeArea({{100, 30}, {400, 450}});
    // The new safe area is picked up by the next frame.
    app->Advance();
    EXPECT_TRUE(Near(knScenix::ComputeWorldBox(node), {{300, 380}, {200, 100}}));
}

TEST_F(knUILayoutableTest, KeepsItsMeasureUntilAskedAgain) {
    knUILayoutableNode* node = AddNode();
    node->AddLayout(knUILayout::create("main", CENTER, CENTER, {0.5f, 0}));
    node->getChildren().front()->setContentSize({250, 100});
    // Without measuring again, the old width of 100 still counts and 500 / 100 stays 5, although
    // the content is now 250 wide.
    node->ReLayout(false);
    EXPECT_FLOAT_EQ(node->getScale(), 5);
    // The flags choose the axes: the width stays at 100 and only the height is taken anew.
    node->UpdateBounds(false, true);
    EXPECT_TRUE(Near(node->GetMeasuredSize(), {100, 100}));
    node->ReLayout(true);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
}

TEST_F(knUILayoutableTest, TweensToANamedLayoutInPlaceOfTheLastTween) {
    // The last tween removes the node from the scene, and this reference keeps it alive for the
    // check after that.
    const Ref<knUILayoutableNode> node = AddNode();
    node->AddLayout(At("on", CENTER));
    node->AddLayout(At("off", {1.5f, 0.5f}, 0));

    node->Tween("off", 1, knTweenType::SineInOut, 0.5f, knUILayoutable::TweenParam::HideAfter);
    // Half a second of delay and half of the tween have passed. The sine curve is at 0.5 there, so
    // x is midway between 500 and 1500 and the opacity is about 127.
    app->Step(1);
    EXPECT_TRUE(Near(CenterOf(node), {1000, 250}));
    EXPECT_NEAR(node->getOpacity(), 127, 1);

    // Starts from where the node is now, at 1000, and replaces the first tween. If that one were
    // still alive, it would hide the node at its end.
    node->Tween("on", 1, knTweenType::SineInOut);
    app->Step(0.5f);
    EXPECT_TRUE(Near(CenterOf(node), {750, 250}));
    app->Step(1);
    EXPECT_TRUE(node->isVisible());

    // A quarter of the way from 500 to 1500 is 750, and three quarters of the full opacity 255 are
    // 191.
    node->ApplyInterpolatedLayout(0.25f, "on", "off");
    EXPECT_TRUE(Near(CenterOf(node), {750, 250}));
    EXPECT_EQ(node->getOpacity(), 191);

    node->Tween("off", 1, knTweenType::BackOut, 0, knUILayoutable::TweenParam::RemoveAfter);
    app->Step(1);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(knUILayoutableTest, AResizeEndsATweenAtItsGoal) {
    knUILayoutableNode* node = AddNode();
    node->AddLayout(At("off", {}, 0));
    node->AddLayout(At("on", CENTER));
    node->Tween("on", 1, knTweenType::QuarticOut);
    app->Advance(5);
    // The tween is cut short, and the node goes straight to its goal as measured on the new
    // screen: half of 600 by 400, at full opacity.
    app.Resize({600, 400});
    EXPECT_FALSE(node->hasActions());
    EXPECT_TRUE(Near(CenterOf(node), {300, 200}));
    EXPECT_EQ(node->getOpacity(), OPAQUE);
}

TEST_F(knUILayoutableTest, EqualisesScalesThatDifferByRoundingOnly) {
    struct Case {
        Size ideal;
        Vec2 scale;
    };
    // The first row asks for scales of 1.00004 and 1, which are close enough to be levelled to the
    // larger one. The second asks for 1 and 1.0002, a difference that has to survive.
    for (const Case& row : {Case{{0.100004f, 0.1f}, {1.00004f, 1.00004f}}, {{0.1f, 0.10002f}, {1, 1.0002f}}}) {
        knUILayoutableNode* node = AddNode();
        node->AddLayout(knUILayout::create("main", CENTER, CENTER, row.ideal));
        EXPECT_NEAR(node->getScaleX(), row.scale.x, 1e-6f);
        EXPECT_NEAR(node->getScaleY(), row.scale.y, 1e-6f);
        // An exact comparison on purpose, since the tolerance above would hide scales that are
        // only almost equal.
        EXPECT_EQ(node->getScaleX() == node->getScaleY(), row.scale.x == row.scale.y);
    }
}

TEST_F(knUILayoutableTest, ApplyingStopsEveryActionOfTheNode) {
    knUILayoutableNode* node = AddNode();
    // An endless move would carry the node away from its layout, so applying the layout has to
    // stop it.
    node->runAction(actions::repeatForever(actions::moveBy(1, {10, 0})));
    node->AddLayout(At("main", CENTER));
    EXPECT_FALSE(node->hasActions());
    app->Step(1);
    EXPECT_TRUE(Near(CenterOf(node), {500, 250}));
}

TEST_F(knUILayoutableTest, AnOrientationWithoutTheNamedLayoutLeavesTheNodeWhereItIs) {
    knUILayoutableNode* node = AddNode();
    node->AddLayout(At("main", CENTER));
    node->AddLayout(At("tall", {0.2f, 0.2f}), knOrientation::Portrait);
    // In landscape there is no such layout, so the result is null, but the name is remembered as
    // the wanted one.
    EXPECT_EQ(node->SetLayout("tall"), nullptr);
    node->ReLayout(false);
    // Were "main" still current, the node would move to y = 200. It stays at 250, and goes to (80,
    // 160) only when the screen is portrait and "tall" exists.
    app.Resize({1000, 400});
    EXPECT_TRUE(Near(CenterOf(node), {500, 250}));

    app.Resize({400, 800});
    EXPECT_TRUE(Near(CenterOf(node), {80, 160}));
}

TEST_F(knUILayoutableTest, ReportsMisuseAndStaysFinite) {
    knUILayoutableNode* empty = app.Add(knUILayoutableNode::create("empty"));
    empty->AddLayout(knUILayout::create("", CENTER, CENTER, {0.5f, 0}));
    EXPECT_TRUE(Near(empty->getPosition(), {500, 250}));
    // Without content there is no width to scale to half the screen, so the scale stays at 1
    // instead of becoming infinite, while the position is still applied.
    EXPECT_EQ(empty->getScale(), 1);
    empty->Tween("nowhere", 1, knTweenType::SineIn);
    EXPECT_EQ(knTween::Tween(actions::delay(1), knTweenType{10}), nullptr);
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("layout need a name", "couldn't init node properly",
                                                    "should not happen, we now support layouts without scale",
                                                    "No layout for tween nowhere", "unsupported tween type"));
}

TEST_F(knUILayoutableTest, AlignsItsChildren) {
    knUILayoutableNode* node = knUILayoutableNode::create("stack");
    const Node* first = Box({30, 10}, node);
    Node* second = Box({5, 10}, node);
    second->setScale(2);

    // The scaled second child counts as 10 by 20, so the stack is 10 + 5 + 20 = 35 high. The first
    // child's centre lies at 17.5 - 5 = 12.5.
    node->AlignVertically(5, knUIPosition::Middle, knUIPosition::Middle);
    // The row is 30 + 4 + 10 = 44 wide, which puts the centres at -22 + 15 = -7 and 22 - 5 = 17.
    node->AlignHorizontally(4);
    EXPECT_TRUE(Near(first->getPosition(), {-7, 12.5f}));
    EXPECT_TRUE(Near(second->getPosition(), {17, -7.5f}));
    // Counted from the bottom, the last child stands at 0 and the first above it at 20 + 5 = 25.
    node->AlignVertically(5, knUIPosition::Bottom, knUIPosition::Bottom);
    EXPECT_TRUE(Near(first->getPosition(), {0, 25}));
    EXPECT_TRUE(Near(second->getPosition(), {0, 0}));

    EXPECT_FLOAT_EQ(knUILayoutHelpers::ComputePositionOfAlignedItemsWithSpacing(500, 0, 0.5f, 3, 2), 400);
}

} // namespace

/*
 * Builds small scene trees and checks how nodes draw, transform, pass on colour and opacity,
 * enter, leave and die. Drawing tests read pixels back as rows of colour letters, top row first,
 * with '.' where nothing was drawn. Lifecycle tests use a node with pluggable handlers that write
 * letters into a string or count calls, so one comparison checks both which handlers ran and in
 * what order. Handlers capture the test's locals by reference, so they must not run once those are
 * gone.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

using NodeTest = EngineFixture;

/// A node whose handlers a test fills in.
class Probe : public Node {
public:
    std::function<void()> entered, left, frame, destroyed;

    ~Probe() override { Run(destroyed); }

private:
    static void Run(const std::function<void()>& handler) {
        // Calling an empty std::function throws, and tests set only the handlers they need.
        if (handler)
            handler();
    }

    void onEnter() override {
        // The base class goes first because it brings the children in, so they have entered by the
        // time the handler runs.
        Node::onEnter();
        Run(entered);
    }
    void onExit() override {
        // Mirrors onEnter: the handler runs while the base class has not yet begun to leave.
        Run(left);
        Node::onExit();
    }
    void onFrame(float) override { Run(frame); }
};

} // namespace

TEST_F(NodeTest, DrawsNegativeZThenItselfThenTheRestInTheOrderAdded) {
    Sprite* parent = Place(SpriteOf({"GGGG"}));
    const auto add = [&](const char* row, int z) {
        Sprite* child = SpriteOf({row});
        child->setAnchorPoint(BOTTOM_LEFT);
        parent->addChild(child, z);
        return child;
    };
    add("W", 5);
    Sprite* blue = add("BBB", 0);
    add("YY", 0);
    add("RRRRR", -1);
    // Each layer is drawn shorter or longer than the next, so all of them show: R at -1 lies under
    // the parent's G, then B and Y at 0 in the order added, then W at 5.
    EXPECT_EQ(Corner(6, 1), Rows{"WYBGR."});

    blue->setZOrder(9);
    EXPECT_EQ(Corner(6, 1), Rows{"BBBGR."});
    parent->setVisible(false);
    EXPECT_EQ(Corner(6, 1), Rows{"......"});
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndTakesItsChildrenAlong) {
    Sprite* parent = test.Add(SpriteOf({"RRGG", "BBBB"}));
    parent->setPosition({2, 3});
    Sprite* child = SpriteOf({"W"});
    // Hung by its top right corner at the parent's origin, the child starts just left of the
    // screen, so no W shows until the turn.
    child->setAnchorPoint(TOP_RIGHT);
    parent->addChild(child);
    EXPECT_EQ(Corner(4, 6), (Rows{"....", "....", "RRGG", "BBBB", "....", "...."}));

    parent->setRotation(90);
    // A clockwise quarter turn about (2, 3) takes an offset (x, y) to (y, -x). The child's centre,
    // at (-2.5, -1.5) from there, goes to (-1.5, 2.5), which is pixel (0, 5) in the top row.
    EXPECT_EQ(Corner(4, 6), (Rows{"W...", ".BR.", ".BR.", ".BG.", ".BG.", "...."}));
}

TEST_F(NodeTest, ScalesBeforeItTurns) {
    Node* node = Place(Node::create(), {50, 50});
    node->setContentSize({10, 4});
    node->setScale(2, 1);
    node->setRotation(90);
    const Rect box = node->getBoundingBox();
    // Scaling first makes 10x4 into 20x4, and the turn then stands it 4 wide and 20 high, hanging
    // down from (50, 50). Turning first would give 8 by 10.
    EXPECT_LT((box.origin - Vec2{50, 30}).length(), 0.001f);
    EXPECT_LT((box.max() - Vec2{54, 50}).length(), 0.001f);
    EXPECT_LT((node->convertToNodeSpace({54, 30}) - Vec2{10, 4}).length(), 0.001f);
}

TEST_F(NodeTest, OpacityCascadesUnlessSwitchedOffAndColourOnlyWhenSwitchedOn) {
    Node* parent = Place(Node::create());
    parent->addChild(SpriteOf({"WW", "WW"}));
    parent->setColor({255, 0, 0});
    parent->setOpacity(51);
    director.setClearColor({0, 0, 1, 1});
    // 51 of 255 is a fifth: white at 0.2 over blue at 0.8 gives (51, 51, 255). With the red passed
    // on, the blue falls to 204.
    EXPECT_EQ(test.ReadPixel({0, 0}).rgb(), (Color3B{51, 51, 255}));
    parent->setCascadeColor(true);
    EXPECT_EQ(test.ReadPixel({0, 0}).rgb(), (Color3B{51, 0, 204}));
    parent->setCascadeOpacity(false);
    EXPECT_EQ(test.ReadPixel({0, 0}).rgb(), (Color3B{255, 0, 0}));
}

TEST_F(NodeTest, ChildrenEnterBeforeTheirParentsHandlerAndLateOnesAtOnce) {
    std::string order;
    const auto probe = [&](char letter) {
        auto* node = make<Probe>();
        node->entered = [&order, letter] { order += letter; };
        return node;
    };
    Probe* parent = probe('p');
    parent->addChild(probe('a'));
    EXPECT_EQ(order, "");
    test.Add(parent)->addChild(probe('b'));
    EXPECT_EQ(order, "apb");
}

TEST_F(NodeTest, DiesAsSoonAsItsLastReferenceGoes) {
    int deaths = 0;
    // Nobody keeps this node, yet it outlives the statement and goes only with the next frame.
    make<Probe>()->destroyed = [&] { ++deaths; };
    Probe* kept = test.Add(make<Probe>());
    kept->destroyed = [&] { ++deaths; };
    EXPECT_EQ(deaths, 0);
    test.Advance();
    EXPECT_EQ(deaths, 1);
    // The scene held the last reference, so the node dies inside this call and kept dangles
    // afterwards.
    kept->removeFromParent();
    EXPECT_EQ(deaths, 2);
}

TEST_F(NodeTest, RemovingPausesOrEndsWhatASubtreeIsDoing) {
    for (const auto& [cleanup, x, expectedFrames] : {std::tuple{Cleanup::Pause, 20.0f, 2}, {Cleanup::Stop, 10.0f, 1}}) {
        int frames = 0;
        auto* child = make<Probe>();
        child->frame = [&] { ++frames; };
        child->setFrameCallbackEnabled(true);
        child->runAction(actions::moveTo(4, {40, 0}));
        // The reference keeps the subtree alive while it is out of the scene.
        const Ref<Node> parent = test.Add(Node::create());
        parent->addChild(child);

        test.Step(1);
        parent->removeFromParent(cleanup);
        test.Step(1);
        test.Add(parent.get());
        test.Step(1);
        // The move covers 10 a second. One second runs before the removal, the second outside
        // doesn't count, and the third adds 10 more only if the action was paused rather than
        // stopped.
        EXPECT_EQ(child->getPosition().x, x);
        EXPECT_EQ(frames, expectedFrames);
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, HandlersMayRearrangeTheTreeThatIsBeingWalked) {
    std::string events;
    Node* parent = Node::create();
    const auto add = [&](char letter) {
        auto* node = make<Probe>();
        node->left = [&events, letter] { events += letter; };
        node->setFrameCallbackEnabled(true);
        parent->addChild(node);
        return node;
    };
    Probe* a = add('a');
    Probe* b = add('b');
    Probe* c = add('c');
    Probe* d = add('d');
    a->entered = [&] { b->removeFromParent(); };
    a->frame = [&] { parent->removeFromParent(); };
    d->frame = [] { ADD_FAILURE() << "called after its removal"; };
    // This replaces the handler that add set, so c leaves no letter of its own.
    c->left = [&] {
        d->removeFromParent();
        c->removeFromParent();
        add('e');
    };

    test.Add(parent);
    test.Advance(2);
    // First a leaves, then c's handler takes d out and adds e, which must still leave with the
    // rest. There is no 'b', as b went while a was entering.
    EXPECT_EQ(events, "ade");
    EXPECT_TRUE(test.Scene().getChildren().empty());
}

TEST_F(NodeTest, RefusesANullChildAndASecondParent) {
    Node* child = test.Add(Node::create());
    Node::create()->addChild(child);
    ExpectOneError("already has a parent");
    test.Scene().addChild(nullptr);
    ExpectOneError("null");
    EXPECT_EQ(child->getParent(), &test.Scene());
}

/*
 * Checks how actions spend time: when they start, how they combine, what one long frame does, and
 * what happens when a callback stops the very thing that is running. The tests step the engine by
 * chosen lengths of time and compare the node's properties, or a string of letters that callbacks
 * append to, with values worked out by hand.
 */
#include "engine/actions/Actions.h"

#include "engine/assets/Animation.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;
using namespace engine::actions;

namespace {

class ActionsTest : public EngineFixture {
protected:
    // Appends its letter when it runs, so that marks shows which calls were made, how often and in
    // which order.
    TimedAction* Mark(char letter) {
        return call([this, letter] { marks += letter; });
    }

    Node* node = test.Add(Node::create());
    std::string marks;
};

} // namespace

// The 5 seconds before the node joins the scene do not count. The 1 second after it is half of the
// 2-second move, hence 5 of 10.
TEST_F(ActionsTest, WaitUntilTheirNodeIsInTheScene) {
    const Ref<Node> late = Node::create();
    late->runAction(moveTo(2, {10, 0}));
    test.Step(5);
    test.Add(late.get());
    test.Step(1);
    EXPECT_EQ(late->getPosition(), (Vec2{5, 0}));
}

// The node is put at 60 during the delay. Of the 2 seconds stepped, 1 goes to the delay and 1 to
// half the move: 60 + (100 - 60) / 2 = 80. A start read when the action was run would give 50.
TEST_F(ActionsTest, AToActionReadsItsStartAfterTheDelay) {
    node->runAction(sequence({delay(1), moveTo(2, {100, 0})}));
    test.Step(0.5f);
    node->setPosition({60, 0});
    test.Step(1.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 80);
}

// Both run at once, and each adds its own share instead of setting a position: 10 + 4 = 14 across
// and 8 up. Four steps of 0.5 seconds also finish the longer one.
TEST_F(ActionsTest, ByMovesAddUp) {
    node->runAction(moveBy(1, {10, 0}));
    node->runAction(moveBy(2, {4, 8}));
    for (int step = 0; step < 4; ++step)
        test.Step(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{14, 8}));
    EXPECT_FALSE(node->hasActions());
}

// The steps need about 0.7 seconds in all, and one frame of 60 runs through them. The null entry
// in the list is passed over.
TEST_F(ActionsTest, OneLongFrameSkipsNoCallAndNoFinalValue) {
    node->runAction(sequence({Mark('a'), moveTo(0.1f, {7, 7}), repeat(sequence({delay(0.1f), Mark('b')}), 3), nullptr,
                              spawn({scaleTo(0.3f, 2), fadeTo(0.1f, 9), Mark('c')}), hide(), Mark('d')}));
    test.Step(60);
    EXPECT_EQ(marks, "abbbcd");
    EXPECT_EQ(node->getPosition(), (Vec2{7, 7}));
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getOpacity(), 9);
    EXPECT_FALSE(node->isVisible());
}

// Two full rounds give 16, and the 0.25 seconds left over give 2 more. Starting each round afresh
// at a frame would lose that rest.
TEST_F(ActionsTest, RepeatingCarriesLeftOverTimeIntoTheNextRound) {
    node->runAction(repeatForever(sequence({moveBy(1, {8, 0}), Mark('a')})));
    test.Step(2.25f);
    EXPECT_EQ(marks, "aa");
    EXPECT_FLOAT_EQ(node->getPosition().x, 18);
}

// At 0.58 this curve stands at about 1.1, so the position reaches 110 and the scale 2.1. The
// opacity would be about 280, which a byte cannot hold, so it has to stop at 255.
TEST_F(ActionsTest, AnEaseOvershootsThroughASpawnButOpacityIsClamped) {
    node->setOpacity(0);
    node->runAction(ease(spawn({moveTo(1, {100, 0}), scaleTo(1, 2), fadeTo(1, 255)}), Easing::BackOut));
    test.Step(0.58f);
    EXPECT_NEAR(node->getPosition().x, 110, 0.1f);
    EXPECT_NEAR(node->getScale(), 2.1f, 0.01f);
    EXPECT_EQ(node->getOpacity(), 255);
    test.Step(0.5f);
    EXPECT_EQ(node->getPosition().x, 100);
}

TEST_F(ActionsTest, EveryEaseFollowsItsCurve) {
    using enum Easing;
    // The values follow from the formulas, such as 0.25 squared = 0.0625 for QuadraticIn and 1 -
    // 0.75 squared = 0.4375 for QuadraticOut.
    const std::pair<Easing, float> atAQuarter[] = {
        {QuadraticIn, 0.0625f},    {QuadraticOut, 0.4375f}, {CubicInOut, 0.0625f}, {QuarticIn, 0.0039f},
        {QuarticOut, 0.6836f},     {SineIn, 0.0761f},       {SineOut, 0.3827f},    {SineInOut, 0.1464f},
        {ExponentialOut, 0.8232f}, {BackOut, 0.8174f}};
    for (const auto& [easing, value] : atAQuarter) {
        EXPECT_NEAR(applyEasing(easing, 0.25f), value, 0.0001f);
        // The end is compared exactly, as an action has to land on its final value.
        EXPECT_EQ(applyEasing(easing, 1), 1);
    }
}

TEST_F(ActionsTest, AreFoundAndStoppedByTag) {
    Action* move = tagged(moveTo(1, {10, 0}), 7);
    node->runAction(move);
    node->runAction(scaleTo(1, 3));
    EXPECT_EQ(node->getActionByTag(7), move);
    node->stopActionsByTag(7);
    test.Step(1);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getPosition(), Vec2{});
    EXPECT_EQ(node->getScale(), 3);
}

// Each round may add one 'a' and no '!'. A '!' would show that something ran on after the ending:
// the rest of the spawn, the rest of the sequence, or the second action, which falls due in the
// same frame. The single step of 5 seconds would also let the endless repeat come round again if
// it were not stopped.
TEST_F(ActionsTest, ACallMayEndItsActionItsNodeOrTheScene) {
    const std::function<void(Node*)> endings[] = {
        [](Node* target) { target->stopAllActions(); },
        [](Node* target) { target->removeFromParent(); },
        [](Node* target) { target->getParent()->removeAllChildren(); },
        [](Node*) { Director::get().stopScene(); },
    };
    for (const auto& end : endings) {
        Node* target = test.Add(Node::create());
        TimedAction* ending = call([=] { end(target); });
        target->runAction(repeatForever(sequence({delay(1), Mark('a'), spawn({ending, Mark('!')}), Mark('!')})));
        target->runAction(sequence({delay(1), Mark('!')}));
        test.Advance();
        test.Step(5);
    }
    EXPECT_EQ(marks, "aaaa");
}

// The first step only makes the call, and its time is not given to the new action. The second
// covers half of the 2-second move, and the third ends it and removes the node.
TEST_F(ActionsTest, AnActionStartedByACallBeginsInTheNextFrame) {
    node->runAction(call([this] { node->runAction(sequence({moveTo(2, {10, 0}), removeSelf()})); }));
    test.Step(1);
    test.Step(1);
    EXPECT_EQ(node->getPosition().x, 5);
    test.Step(1);
    EXPECT_TRUE(test.Scene().getChildren().empty());
}

TEST_F(ActionsTest, AnimateSpritesAndProgress) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const char* row : {"R", "G", "B"})
        frames.emplace_back(SpriteOf({row})->getSpriteFrame());
    Place(make<Sprite>())->runAction(animate(*make<Animation>(frames, 1.0f)));
    Place(ProgressTimer::create(SpriteOf({"WWWW"}), ProgressTimer::Type::Bar), {1, 0})->runAction(progressTo(3, 100));
    test.Step(1.5f);
    // At 1.5 seconds the second of the one-second pictures shows, and the bar, which starts one
    // pixel to the right, is at 50 of 100, or 2 of its 4 pixels.
    EXPECT_EQ(Corner(5, 1), Rows{"GWW.."});
    test.Step(9);
    // Long after both have ended, the last picture and the full bar remain.
    EXPECT_EQ(Corner(5, 1), Rows{"BWWWW"});
}

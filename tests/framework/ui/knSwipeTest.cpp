/*
 * Checks a free scrolling list and a pager by sending finger events through the test app. Both
 * scrollers move the same content node, and a test sets up the one it needs with MakeList or
 * MakePager. Grab, MoveBy and Lift share the finger and its last position, so they have to be
 * called in that order. Each of them runs a frame, because scrollers react to a finger as frames
 * pass.
 */
#include "framework/ui/knSwipe.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knSwipeDotsNode.h"
#include "framework/ui/knSwipeStepped.h"
#include "tests/framework/ui/UIFixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Touch rectangles are fractions of the screen, whereas finger positions are in pixels.
constexpr Rect WHOLE_SCREEN{{0, 0}, {1, 1}};
constexpr Rect LOWER_HALF{{0, 0}, {1, 0.5f}};
constexpr Vec2 START{250, 200};
constexpr float LIST_END = 1000;

class knSwipeTest : public testing::Test {
protected:
    void MakeList(float y) {
        // The content has to be in place before Init, and the list then scrolls vertically between
        // 0 and LIST_END.
        content->setPosition({0, y});
        list.Init(LOWER_HALF, content, {0, LIST_END}, {0, 0}, true, 0);
        app->Advance();
    }

    void MakePager(int page, float step = 300) {
        // There are five pages, and page n puts the content at n * step, so a negative step
        // reverses the direction of the drag that turns to the next page.
        pager.Init(WHOLE_SCREEN, content, 5, 0, step, page, knSwipeDir::Horizontal, knSwipeBase::ANY_LAYER);
        app->Advance();
    }

    /// Puts a finger down and moves it just far enough in that direction to be taken.
    void Grab(Vec2 direction, Vec2 from = START) {
        finger = app->Press(at = from);
        app->Advance();
        // The extra 0.01 cm puts a direction of length 1 just beyond the detection distance, so a
        // test can scale the direction to stay below it.
        MoveBy(direction * knGraphics::CentimetersToPixels(SWIPE_DETECTION_DISTANCE_CM + 0.01f));
    }

    void MoveBy(Vec2 distance) {
        app->Move(finger, at += distance);
        app->Advance();
    }

    void Lift() {
        app->Release(finger);
        app->Advance();
    }

    float Y() const { return content->getPosition().y; }

    TestApp app;
    Ref<Node> content = app.Add(Node::create());
    knSwipe list;
    knSwipeStepped pager;
    int finger = 0;
    Vec2 at;
};

TEST_F(knSwipeTest, TakesOnlyAFingerThatTravelsAlongItsAxisFromItsRectangle) {
    struct Case {
        Vec2 direction, from;
        bool taken;
    };
    // The first finger is taken. The others fail for one reason each: too short a way, a way that
    // is slightly more horizontal than vertical, and a start just above the lower half.
    for (const Case& row : {Case{{0, -1}, START, true},
                            {{0, 0.9f}, START, false},
                            {{2.1f, 2}, START, false},
                            {{0, -5}, {250, 370}, false}}) {
        MakeList(500);
        Grab(row.direction, row.from);
        EXPECT_EQ(list.IsDragging(), row.taken);
        // Even a finger that is taken doesn't move the content by the distance it needed to be
        // detected, so there is no jump.
        EXPECT_NEAR(Y(), 500, NEAR_TOLERANCE);
        Lift();
    }
}

TEST_F(knSwipeTest, IgnoresAFingerThatWasDownAlreadyAndOneOnAnotherLayer) {
    finger = app->Press(at = START);
    // The list is set up while the finger is already down, so that finger is not its own however
    // far it moves.
    MakeList(500);
    MoveBy({0, 100});
    EXPECT_FALSE(list.IsDragging());
    Lift();
    app->Advance();

    Grab({0, 1});
    EXPECT_TRUE(list.IsDragging());
    // The list listens on layer 0, so making another layer current ends the drag at once.
    knButtonLayerSelector::Get->Add(1);
    MoveBy({0, 100});
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(knSwipeTest, StretchesBeyondItsLimitAndSpringsBack) {
    MakeList(LIST_END - 50);
    Grab({0, 1});
    MoveBy({20, 150});
    // The finger asks for 950 + 150 = 1100, and the 100 beyond the limit count as 30. The sideways
    // 20 is dropped, as the list is vertical.
    EXPECT_TRUE(Near(content->getPosition(), {0, LIST_END + 30}));
    Lift();
    app->Step(0.2f);
    // Halfway through a spring of 0.4 seconds with a quartic ease-out, 0.5^4 = 1/16 of the 30 is
    // left, which is 1.875. Beyond 0.4 seconds the content is exactly at the limit.
    EXPECT_NEAR(Y(), LIST_END + 30.0f / 16, NEAR_TOLERANCE);
    app->Step(0.21f);
    EXPECT_FLOAT_EQ(Y(), LIST_END);
}

TEST_F(knSwipeTest, AFlingDiesAwayOrBouncesOffTheLimit) {
    MakeList(0);
    app->Drag(START, START + Vec2{0, 150});
    EXPECT_EQ(list.GetState(), knSwipeState::Launched);
    // Runs a frame itself, so two calls in a row measure neighbouring frames and their ratio gives
    // the damping.
    const auto travel = [this] {
        const float before = Y();
        app->Advance();
        return Y() - before;
    };
    const float first = travel();
    EXPECT_NEAR(travel() / first, 1 - 5 * TestEngine::FRAME_TIME, 0.001f);
    app->AdvanceSeconds(2);
    EXPECT_EQ(list.GetState(), knSwipeState::Off);

    MakeList(200);
    app->Drag(START, START - Vec2{0, 180}, 3);
    // Damping is measured only after the content has crossed its limit, where it is five times as
    // strong: 25 per second instead of 5.
    ASSERT_TRUE(app->AdvanceUntil([this] { return Y() < 0; }));
    const float outside = travel();
    EXPECT_NEAR(travel() / outside, 1 - 25 * TestEngine::FRAME_TIME, 0.001f);
    ASSERT_TRUE(app->AdvanceUntil([this] { return list.GetState() == knSwipeState::Off; }));
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(knSwipeTest, APagerTurnsOnALongDragOrAFlick) {
    constexpr int SLOW = 30;
    struct Case {
        int page;
        float distance;
        int rest_frames, expected;
    };
    // At rest before lifting, 100 of 300 turns the page and 50 doesn't. Without the rest the same
    // 50 counts as a flick and turns it. The first and last pages hold, as pages don't wrap
    // around.
    for (const Case& row : {Case{2, 100, SLOW, 3},
                            {2, -100, SLOW, 1},
                            {2, 50, SLOW, 2},
                            {2, 50, 0, 3},
                            {4, 100, 0, 4},
                            {0, -100, 0, 0}}) {
        MakePager(row.page);
        app->Drag(START, START + Vec2{row.distance, 0}, 5, row.rest_frames);
        EXPECT_EQ(pager.GetState(), knSwipeState::Launched);
        app->AdvanceSeconds(0.3f);
        EXPECT_EQ(pager.GetState(), knSwipeState::Off);
        EXPECT_EQ(pager.GetCurrentStep(), row.expected);
        EXPECT_FLOAT_EQ(content->getPosition().x, 300.0f * row.expected);
    }
}

TEST_F(knSwipeTest, DotsCountPagesInTheCallersOrder) {
    SpriteFrame* lit = SpriteFrame::create(knGraphics::Get->GetBlankTexture(), {{}, {2, 2}});
    Director::get().getSpriteFrames().add("lit", lit);
    // Same texture and rectangle as lit, but another object: the row below tells the dots apart by
    // the frame's address.
    Director::get().getSpriteFrames().add("dim", SpriteFrame::create(lit->getTexture(), lit->getRect()));
    MakePager(1, -300);
    const Node* dots = app.Add(knSwipeDotsNode::create(pager, "lit", "dim"));
    const auto row = [&] {
        std::string text;
        for (Node* dot : dots->getChildren())
            text += static_cast<Sprite*>(dot)->getSpriteFrame() == lit ? 'o' : '.';
        return text;
    };
    app->Advance();
    EXPECT_EQ(row(), ".o...");
    EXPECT_FLOAT_EQ(content->getPosition().x, -300);
    app->Drag(START, START - Vec2{100, 0});
    EXPECT_EQ(row(), "..o..");
}

TEST_F(knSwipeTest, ADragStopsTheMoveThatItInterrupts) {
    for (const bool paging : {false, true}) {
        const Vec2 axis = paging ? Vec2{1, 0} : Vec2{0, 1};
        knSwipeBase& scroller = paging ? static_cast<knSwipeBase&>(pager) : list;
        paging ? MakePager(1) : MakeList(LIST_END);
        // Leaves a move running: the pager turns its page, and the list springs back from beyond
        // its end.
        app->Drag(START, START + axis * 120);
        ASSERT_TRUE(scroller.IsAnySwipeActionRunning());

        Grab(axis);
        EXPECT_FALSE(scroller.IsAnySwipeActionRunning());
        // Holding still for a second would show whether the end of the interrupted move still
        // changes the state.
        app->AdvanceSeconds(1);
        EXPECT_TRUE(scroller.IsDragging());
        Lift();
        // Both scrollers live through the loop, so the list has to let go before the pager gets
        // its turn.
        scroller.Disable();
    }
}

TEST_F(knSwipeTest, StaysDisabledWhenItsMoveEnds) {
    MakePager(0);
    pager.SetCurrentStep(3);
    // Disabled during the move to page 3: the end of that move must not set the state back to Off.
    pager.Disable();
    app->AdvanceSeconds(1);
    EXPECT_EQ(pager.GetState(), knSwipeState::Disabled);
}

TEST_F(knSwipeTest, ScrollerAndContentMayEachGoFirst) {
    auto brief = std::make_unique<knSwipeStepped>();
    brief->Init(WHOLE_SCREEN, content, 5, 0, 300, 0, knSwipeDir::Horizontal, 0);
    brief->SetCurrentStep(2);
    // The scroller goes first and has to take its running move off the content, which lives on.
    brief.reset();
    EXPECT_FALSE(content->hasActions());

    MakePager(0);
    app->Drag(START, START + Vec2{100, 0});
    // Empties the member before the node leaves the scene, so the fixture no longer holds the
    // content while the pager is still turning a page.
    std::exchange(content, nullptr)->removeFromParent();
    app->AdvanceSeconds(1);
    EXPECT_EQ(pager.GetState(), knSwipeState::Off);
    app->Drag(START, START + Vec2{100, 0});
    // The pager goes on counting without content: one page for the drag before the removal and one
    // for the drag after it.
    EXPECT_EQ(pager.GetCurrentStep(), 2);
}

TEST_F(knSwipeTest, AResizeThatSetsThePagerUpAgainLeavesItOnItsPage) {
    MakePager(1);
    app->Drag(START, START + Vec2{100, 0});
    app.Resize({720, 500});
    // During the turn the current page is already the goal, page 2, so setting the pager up again
    // with it does not fall back to page 1.
    MakePager(pager.GetCurrentPage(), 400);
    app->AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(pager.GetCurrentStepAsFloat(), 2);
}

TEST_F(knSwipeTest, TheOldestScrollerGetsAFingerThatTwoCouldTake) {
    knSwipe younger;
    // Set up first but constructed last: list is a fixture member and therefore older. Age counts
    // from construction, not from Init.
    younger.Init(WHOLE_SCREEN, app.Add(Node::create()), {0, 0}, {0, LIST_END}, true, 0);
    MakeList(500);
    Grab({0, 1});
    MoveBy({0, 50});
    EXPECT_TRUE(list.IsDragging());
    EXPECT_FALSE(younger.IsDragging());
}

} // namespace

/*
 * Feeds touches and keys into the engine and checks the gestures, pinches and messages made from
 * them. Input takes effect when a frame passes: `knInput` then updates its gestures, and the pinch
 * reads them in its own `Update()`. A lifted finger's gesture stays for one more frame, marked as
 * ended, and several of the pinch results follow from that.
 */
#include "framework/ui/knInput.h"

#include "engine/input/EventDispatcher.h"
#include "engine/system/View.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knPinch.h"
#include "framework/ui/knUI.h"
#include "tests/framework/ui/UIFixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class knInputTest : public testing::Test {
protected:
    static const knGesture& First() { return knInput::Get->GetGesture(0); }
    static int Count() { return knInput::Get->GetGestureCount(); }

    // The frame must come first, since the pinch works on the gestures that the frame has updated.
    // One call is one frame, which is how the tests show that a state such as Ended lasts for a
    // single frame.
    knPinchState StepPinch() {
        app->Advance();
        pinch.Update();
        return pinch.GetState();
    }

    TestApp app;
    knPinch pinch{0};
};

TEST_F(knInputTest, AGestureLastsFromThePressToOneFrameAfterTheLift) {
    const int finger = app->Press({100, 100});
    app->Advance();
    EXPECT_TRUE(First().IsNew());
    // Standing still adds no sample, so the press and three moves make three. The distance is last
    // minus first, (30, -40). The largest displacement is the farthest point from the press, (-80,
    // 10), and the vertical one is picked separately and keeps its sign.
    for (const Vec2 point : {Vec2{20, 110}, {20, 110}, {130, 60}}) {
        app->Move(finger, point);
        app->Advance();
    }
    EXPECT_FALSE(First().IsNew() || First().IsEnded());
    EXPECT_EQ(First().GetSamples().size(), 3u);
    EXPECT_TRUE(Near(First().GetDistance(), {30, -40}));
    EXPECT_TRUE(Near(First().GetLargestDisplacement(), {-80, 10}));
    EXPECT_NEAR(First().GetLargestVerticalDisplacement(), -40, NEAR_TOLERANCE);

    app->Release(finger);
    app->Advance();
    EXPECT_TRUE(First().IsEnded());
    app->Advance();
    EXPECT_EQ(Count(), 0);
}

TEST_F(knInputTest, ATapBetweenTwoFramesIsNewAndEndedAtOnce) {
    // Both events fall between two frames, yet the tap is not lost: it appears once with both
    // flags set.
    app->Release(app->Press({100, 200}));
    app->Advance();
    ASSERT_EQ(Count(), 1);
    EXPECT_TRUE(First().IsNew() && First().IsEnded());
    EXPECT_TRUE(Near(First().GetLastPosition(), {100, 200}));
}

TEST_F(knInputTest, ATapThatANodeCapturedMakesNoGesture) {
    struct Captor : Node {
        // An exclusive claim by a node keeps the touch away from the gestures.
        TouchClaim onTouchBegan(const Touch&) override { return TouchClaim::Exclusive; }
    };
    app.Add(make<Captor>())->setTouchEnabled(true);
    app->Release(app->Press({100, 200}));
    app->Advance();
    EXPECT_EQ(Count(), 0);
}

TEST_F(knInputTest, VelocityCoversTheLastCentimetreOrTenthOfASecond) {
    struct Sample {
        float centimeters, time;
    };
    const auto speedOf = [](std::initializer_list<Sample> samples) {
        knGesture gesture(0);
        for (const Sample& sample : samples)
            gesture.AddPosition({knGraphics::CentimetersToPixels(sample.centimeters), 0}, sample.time);
        return knGraphics::PixelsToCentimeters(gesture.GetVelocity().x);
    };
    // Each time is the length of its own sample, and the first one used counts too: 2 cm in 0.02 +
    // 0.03 seconds is 40.
    EXPECT_NEAR(speedOf({{0, 0.02f}, {2, 0.03f}}), 40, 0.01f);
    // Going back from 1.7, the sample at 0.5 is the first to cover a centimetre, so the speed is
    // 1.2 cm in 0.04 seconds.
    EXPECT_NEAR(speedOf({{0, 0.02f}, {0.5f, 0.02f}, {1.7f, 0.02f}}), 30, 0.01f);
    // The time limit cuts this one short: 0.2 cm in 0.2 seconds. A single sample, as below, has no
    // distance and gives 0.
    EXPECT_NEAR(speedOf({{0, 0.02f}, {0.6f, 0.02f}, {0.8f, 0.02f}, {0.8f, 0.16f}}), 1, 0.01f);
    EXPECT_EQ(speedOf({{3, 1}}), 0);
}

TEST_F(knInputTest, CentimetresFollowTheDensityOfTheScreenOrAFallback) {
    View& view = *Director::get().getView();
    const float devicesOwn = view.getDpi();
    // A density of 254 dots per inch is 100 per centimetre. Zero and negative densities fall back
    // to 94.488, which is 240 per inch.
    for (const auto& [dpi, pixelsPerCentimeter] : {std::pair{254.0f, 100.0f}, {0.0f, 94.488f}, {-3.0f, 94.488f}}) {
        view.setDpi(dpi);
        EXPECT_NEAR(knGraphics::CentimetersToPixels(1), pixelsPerCentimeter, 0.001f) << dpi;
        EXPECT_NEAR(knGraphics::PixelsToCentimeters(pixelsPerCentimeter * 3), 3, 0.001f) << dpi;
    }
    view.setDpi(devicesOwn);
}

TEST_F(knInputTest, TwoBackKeysInOneFrameAreOneMessage) {
    for (const bool pressed : {true, false, true, false})
        Director::get().getEvents().keyChanged(Key::Back, pressed);
    app->Advance(3);
    EXPECT_THAT(app.Game().ui_messages, ElementsAre(TestGame::UIMessage{knUI::BACK_MESSAGE, knUIType::Back}));
}

TEST_F(knInputTest, APinchStartsInItsAreaAndEndsWithAThirdFinger) {
    // The area is given in fractions of the screen, here the half with the larger y. The fingers
    // at 300 and 340 start nothing; moving one to 500 does, although the other stays at 300.
    pinch.SetStartArea({{0, 0.5f}, {1, 0.5f}});
    app->Press({100, 300});
    const int second = app->Press({100, 340});
    EXPECT_EQ(StepPinch(), knPinchState::Idle);
    app->Move(second, {100, 500});
    EXPECT_EQ(StepPinch(), knPinchState::Started);

    // The distance shrinks from 200 to 100 and the centre moves from 400 to 250, both measured
    // against the values at the start.
    app->Move(second, {100, 200});
    EXPECT_EQ(StepPinch(), knPinchState::Moving);
    EXPECT_FLOAT_EQ(pinch.GetDistance() / pinch.GetStartDistance(), 0.5f);
    EXPECT_TRUE(Near(pinch.GetCenter() - pinch.GetStartCenter(), {0, -150}));
    app.Resize({720, 500});
    EXPECT_EQ(StepPinch(), knPinchState::Moving);

    app->Press({});
    EXPECT_EQ(StepPinch(), knPinchState::Ended);
    EXPECT_EQ(StepPinch(), knPinchState::Idle);
}

TEST_F(knInputTest, APinchRightAfterAnotherStartsAfresh) {
    const std::array fingers{app->Press({100, 300}), app->Press({200, 300})};
    EXPECT_EQ(StepPinch(), knPinchState::Started);
    for (const int finger : fingers)
        app->Release(finger);
    StepPinch();

    app->Press({100, 300});
    app->Press({400, 300});
    EXPECT_EQ(StepPinch(), knPinchState::Started);
    // The distance belongs to the new pair, 400 - 100, and not to the earlier one, which began 100
    // apart.
    EXPECT_FLOAT_EQ(pinch.GetStartDistance(), 300);
}

TEST_F(knInputTest, AFingerThatLandsAsTheOtherLiftsMakesNoPinch) {
    const int first = app->Press({100, 300});
    EXPECT_EQ(StepPinch(), knPinchState::Idle);
    app->Release(first);
    // The first finger's ended gesture is still listed in this frame, so there are two gestures
    // but only one finger down.
    const int second = app->Press({400, 300});
    EXPECT_EQ(StepPinch(), knPinchState::Idle);
    EXPECT_EQ(StepPinch(), knPinchState::Idle);

    app->Press({100, 300});
    EXPECT_EQ(StepPinch(), knPinchState::Started);
    app->Release(second);
    // For the same reason the pinch goes on for one frame after the lift and ends in the next.
    EXPECT_EQ(StepPinch(), knPinchState::Moving);
    EXPECT_EQ(StepPinch(), knPinchState::Ended);
}

TEST_F(knInputTest, APinchEndsWhenAnotherLayerTakesOver) {
    app->Press({100, 300});
    app->Press({200, 300});
    EXPECT_EQ(StepPinch(), knPinchState::Started);
    // Both fingers stay down, so the added layer alone ends the pinch and keeps it from starting
    // again.
    knButtonLayerSelector::Get->Add(1);
    EXPECT_EQ(StepPinch(), knPinchState::Ended);
    EXPECT_EQ(StepPinch(), knPinchState::Idle);
}

TEST_F(knInputTest, AForcedResolutionScalesTheTouchesUntilItIsLifted) {
    knGraphics::Get->DEBUG_ForceResolution({1000, 500});
    app->Advance();
    EXPECT_TRUE(knGraphics::Get->IsLandscape());
    EXPECT_TRUE(Near(knGraphics::Get->GetSafeArea(), {{}, {1000, 500}}));
    // The touch is given in the real frame's coordinates; its centre must become the centre of the
    // forced 1000 by 500.
    Director::get().getEvents().touchBegan(1, TestEngine::DEFAULT_SIZE.at(CENTER));
    app->Advance();
    EXPECT_TRUE(Near(First().GetLastPosition(), {500, 250}));

    // An empty size lifts the forced resolution.
    knGraphics::Get->DEBUG_ForceResolution({});
    app->Advance();
    EXPECT_TRUE(Near(knGraphics::Get->GetFrameSize(), TestEngine::DEFAULT_SIZE));
}

} // namespace

/*
 * Turns wheel notches and right-button drags into touches and checks the fingers the game would
 * see. The `mode` decides the gesture: two fingers pinch or pan on a board, one finger drags a
 * list or flicks a page. A test queues its input, lets Finish play it out, and measures the runs
 * of frames that Finish returns.
 */
#include "tests/platform/desktop/HostFixture.h"

using namespace engine;

namespace {

// At 96 pixels to an inch of 2.54 cm this is about 37.8, so 0.1 cm below is about 3.8 pixels.
constexpr float PIXELS_PER_CM = 96 / 2.54f;

using Fingers = std::vector<Touch>;

// With a single finger, front and back are the same touch and this is its place. The list must not
// be empty.
Vec2 Center(const Fingers& fingers) {
    return (fingers.front().location_in_view + fingers.back().location_in_view) / 2;
}

float Span(const Fingers& fingers) {
    return (fingers.front().location - fingers.back().location).length();
}

class GestureActorTest : public HostFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        PushMotion(200, 300);
    }

    static void PushWheel(float notches) { Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}); }

    /// Lets everything play out and returns the frames of each unbroken run of touches. All through a run there must be
    /// `fingers` of them.
    std::vector<std::vector<Fingers>> Finish(std::size_t fingers) {
        // Long enough for the gestures here to end, which the next line checks. A button covers
        // the whole screen, so a gesture that passed for a tap would be counted.
        RunFrames(90);
        EXPECT_TRUE(record.frames.back().empty());
        EXPECT_EQ(record.taps, 0);
        std::vector<std::vector<Fingers>> runs;
        bool down = false;
        for (const Fingers& frame : record.frames) {
            if (std::exchange(down, !frame.empty()) != down && down)
                runs.emplace_back();
            if (!down)
                continue;
            EXPECT_EQ(frame.size(), fingers);
            runs.back().push_back(frame);
        }
        return runs;
    }
};

} // namespace

TEST_F(GestureActorTest, TheWheelPinchesAboutThePointer) {
    mode = PointerMode::Board;
    PushWheel(1);
    RunFrames(3);
    PushWheel(2);
    RunFrames(30);
    PushWheel(-1);

    const auto runs = Finish(2);
    ASSERT_EQ(runs.size(), 2u);
    // The first two turns join into one run of three notches, 1.2 cubed or 1.728. The turn back is
    // a run of its own.
    for (const auto& [run, zoom] : {std::pair{runs[0], 1.2f * 1.2f * 1.2f}, {runs[1], 1 / 1.2f}}) {
        // The first step spreads the fingers by a stretch that is no part of the zoom, which is
        // therefore measured from the second frame.
        EXPECT_GT(Span(run[1]) - Span(run[0]), 0.1f * PIXELS_PER_CM);
        EXPECT_NEAR(Span(run.back()) / Span(run[1]), zoom, 0.001f);
        for (const Fingers& fingers : run)
            EXPECT_LT((Center(fingers) - Vec2{200, 300}).length(), 0.01f);
    }
}

TEST_F(GestureActorTest, ARightButtonDragPansByExactlyItsLength) {
    mode = PointerMode::Board;
    PushButton(SDL_MOUSEBUTTONDOWN, 200, 300, SDL_BUTTON_RIGHT);
    RunFrames(1);
    PushMotion(260, 220);
    RunFrames(3);
    PushButton(SDL_MOUSEBUTTONUP, 260, 220, SDL_BUTTON_RIGHT);

    const auto run = Finish(2).at(0);
    EXPECT_GT((Center(run[1]) - Center(run[0])).length(), 0.1f * PIXELS_PER_CM);
    // From (200, 300) to (260, 220) is (60, -80). As with the pinch, the first step comes on top
    // of that.
    EXPECT_LT((Center(run.back()) - Center(run[1]) - Vec2{60, -80}).length(), 0.01f);
    EXPECT_NEAR(Span(run.back()), Span(run[0]), 0.01f);
}

TEST_F(GestureActorTest, TheWheelDragsAListAndRestsBeforeItLifts) {
    PushButton(SDL_MOUSEBUTTONDOWN, 200, 300, SDL_BUTTON_RIGHT);
    PushWheel(-2);

    const auto run = Finish(1).at(0);
    EXPECT_LT(Center(run[1]).y - Center(run[0]).y, -0.3f * PIXELS_PER_CM);
    // Two notches of 86.4 pixels each make 172.8, upwards, after the first step.
    EXPECT_NEAR(Center(run.back()).y - Center(run[1]).y, -2 * 0.12f * 720, 0.01f);
    // The finger is already at its final place six frames before its last one, so it is at rest
    // when it lifts.
    EXPECT_EQ(Center(run.back()), Center(run[run.size() - 7]));
}

TEST_F(GestureActorTest, SliversOfANotchAddUpToOneFlickOfAPage) {
    mode = PointerMode::Page;
    for (int sliver = 0; sliver < 12; ++sliver) {
        PushWheel(-0.25f);
        RunFrames(1);
    }

    const auto runs = Finish(1);
    ASSERT_EQ(runs.size(), 1u);
    const Vec2 lastStep = Center(runs[0].back()) - Center(runs[0][runs[0].size() - 2]);
    // Here the finger must still be moving when it lifts: faster than 100 pixels a second to the
    // left, with no vertical part.
    EXPECT_LT(lastStep.x / TestEngine::FRAME_TIME, -0.2f * 500);
    EXPECT_EQ(lastStep.y, 0);
}

TEST_F(GestureActorTest, AClickEndsAGestureAndComesAFrameLater) {
    mode = PointerMode::Board;
    PushWheel(3);
    RunFrames(4);
    PushButton(SDL_MOUSEBUTTONDOWN, 200, 300);
    PushWheel(1);
    RunFrames(4);

    std::vector<std::size_t> counts;
    for (const Fingers& frame : record.frames)
        counts.push_back(frame.size());
    // Four frames of pinching, one with all fingers up, then the click's own touch. The notch
    // turned while the button is down adds no finger.
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2, 2, 2, 0, 1, 1, 1}));
}

TEST_F(GestureActorTest, AChangeOfScreenLiftsTheFingers) {
    PushWheel(5);
    RunFrames(3);
    mode = PointerMode::None;
    // The run has just the three frames from before the change, although five notches would have
    // gone on longer.
    EXPECT_EQ(Finish(1).at(0).size(), 3u);
}

TEST_F(GestureActorTest, NoFingerComesDownInTheFrameOfTheBackKey) {
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    PushWheel(1);
    // The notch is dropped and not put off, since none of the 90 frames has a touch.
    EXPECT_EQ(Finish(1).size(), 0u);
    PushWheel(1);
    EXPECT_EQ(Finish(1).size(), 1u);
}

TEST_F(GestureActorTest, AnEscapeTypedIntoTheOverlayIsNoBackKey) {
    const Subscription typing = Director::get().getEvents().addKeyboardCapture(
        {[] { return true; }, [](Key, bool) {}, [](const std::string&) {}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    PushWheel(1);
    EXPECT_EQ(Finish(1).size(), 1u);
}

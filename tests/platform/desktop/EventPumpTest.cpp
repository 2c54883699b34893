/*
 * Queues SDL events, runs frames of the host and checks which touches the application saw in each
 * frame. Events pushed together reach the pump in a single frame, so the tests show how it spreads
 * them out: a press, its last position and its lift each need a frame in which the game can see
 * them. HostFixture's `record` gathers the frames and taps, and `mode` tells the host how to treat
 * the pointer.
 */
#include "tests/platform/desktop/HostFixture.h"

using namespace engine;

namespace {

class EventPumpTest : public HostFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// Each frame's touches as "id@x,y", measured from the top left.
    std::vector<std::string> Frames() const {
        std::vector<std::string> frames;
        for (const std::vector<Touch>& touches : record.frames) {
            // A frame without touches still gets its empty text, so an index in the result is a
            // frame number.
            std::string& text = frames.emplace_back();
            for (const Touch& touch : touches) {
                text += (text.empty() ? "" : " ") + std::to_string(touch.id) + "@" +
                        std::to_string(std::lround(touch.location_in_view.x)) + "," +
                        std::to_string(std::lround(touch.location_in_view.y));
            }
        }
        return frames;
    }

    static void PushKey(SDL_EventType type, SDL_Keycode key, bool repeat = false) {
        Push({.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}}});
    }
};

} // namespace

TEST_F(EventPumpTest, TwoClicksWithinAFrameAreTwoTaps) {
    for (const int x : {10, 200}) {
        PushButton(SDL_MOUSEBUTTONDOWN, x, 20);
        PushButton(SDL_MOUSEBUTTONUP, x, 20);
    }
    RunFrames(4);
    // All four events wait in the queue before the first frame, yet each press and each lift gets
    // a frame of its own. The second press is a new touch with the next id.
    EXPECT_EQ(Frames(), (Calls{"1@10,20", "", "2@200,20", ""}));
    EXPECT_EQ(record.taps, 2);
}

TEST_F(EventPumpTest, ADragWithinAFrameShowsBothItsEnds) {
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    PushMotion(50, 20);
    PushButton(SDL_MOUSEBUTTONUP, 90, 20);
    RunFrames(3);
    // The move to 50 and the lift at 90 fall into the second frame, which shows only the last
    // place. The touch goes a frame later, so the game sees where the drag ended.
    EXPECT_EQ(Frames(), (Calls{"1@10,20", "1@90,20", ""}));
}

TEST_F(EventPumpTest, ALostLiftIsMadeUpForAtTheNextPress) {
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, 30, 40);
    RunFrames(3);
    // The second press arrives while touch 1 is still down. The empty frame is the lift that never
    // came, and the press follows as touch 2.
    EXPECT_EQ(Frames(), (Calls{"1@10,20", "", "2@30,40"}));
}

TEST_F(EventPumpTest, FingersCountOnceAndLandInTheCentredFrame) {
    GetView().resizeWindow({1000, 800});
    RunFrames(1);
    // A frame 600 wide in a window of 1000 leaves a margin of 200 on either side. A finger at 0.25
    // of the width is at 250 in the window and so at 50 in the frame.
    GetView().setDesignSize({600, 800});
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 100); // In the margin.
    Push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 7, .fingerId = 0, .x = 0.25f, .y = 0.5f}});
    // SDL also reports a finger as a mouse with this id. It lies where the first finger does and
    // must not become a third touch.
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = 1, .x = 250, .y = 400}});
    Push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 7, .fingerId = 1, .x = 0.5f, .y = 0.25f}});
    RunFrames(1);
    Push({.tfinger = {.type = SDL_FINGERUP, .touchId = 7, .fingerId = 0, .x = 0.25f, .y = 0.5f}});
    Push({.tfinger = {.type = SDL_FINGERMOTION, .touchId = 7, .fingerId = 1, .x = 0.6f, .y = 0.25f}});
    RunFrames(1);
    EXPECT_EQ(Frames(), (Calls{"", "1@50,400 2@300,200", "2@400,200"}));
}

TEST_F(EventPumpTest, EscapeIsTheBackKeyAndDoesNotRepeat) {
    std::vector<std::tuple<Key, bool, std::size_t>> keys;
    const Subscription listener = Director::get().getEvents().addKeyListener(
        [&](Key key, bool pressed) { keys.emplace_back(key, pressed, record.frames.size()); });
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, true);
    PushKey(SDL_KEYDOWN, SDLK_q);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    RunFrames(2);
    // The last member is the number of frames recorded so far: the press comes before the first
    // frame and the release before the second, though both were queued together. The repeat and
    // the Q leave no entry.
    EXPECT_EQ(keys, (decltype(keys){{Key::Back, true, 0}, {Key::Back, false, 1}}));
}

TEST_F(EventPumpTest, TheOverlayGetsWheelTextAndPointerAsTheyAre) {
    mode = PointerMode::Overlay;
    EventDispatcher& events = Director::get().getEvents();
    Vec2 wheel;
    Vec2 pointer;
    std::string typed;
    const Subscription listeners[] = {events.addWheelListener([&](Vec2 notches) { wheel = notches; }),
                                      events.addMouseMoveListener([&](Vec2 point) { pointer = point; }),
                                      events.addTextListener([&](const std::string& text) { typed = text; })};
    PushMotion(30, 40);
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
    Push({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
    RunFrames(2);
    EXPECT_EQ(wheel, (Vec2{0, -2}));
    EXPECT_EQ(pointer, (Vec2{30, 40}));
    EXPECT_EQ(typed, "é");
    // In this mode a wheel notch goes to the listeners and puts no finger down.
    EXPECT_EQ(Frames(), (Calls{"", ""}));
}

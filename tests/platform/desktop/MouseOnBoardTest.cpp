/*
 * Plays a real level with a mouse whose SDL events go straight to an EventPump, with no host or
 * event queue between. Events sent before Run take effect in its frames, each of which begins the
 * pump's frame, advances the game and ends the pump's frame. The tests then compare the board's
 * scale after each frame, the place of one cell on the screen, and the painted grid.
 */
#include "engine/system/View.h"
#include "platform/desktop/EventPump.h"
#include "tests/game/play/PlayFixture.h"

#include <SDL.h>

using namespace engine;

namespace {

/// The real play screen, worked with a mouse through the desktop's event pump.
class MouseOnBoardTest : public PlayFixture {
protected:
    static constexpr Coords CELL{6, 8};
    static constexpr float MONITOR_DPI = 96;

    MouseOnBoardTest() {
        game.StartOnLevel(LARGE_PACK, LARGE_LEVEL);
        game->GetDirector().getView()->setDpi(MONITOR_DPI);
        MoveTo(game.CellCenter(CELL));
        // Takes away the sounds of starting the level, so that a later look finds only those the
        // mouse caused.
        game.TakeSounds();
    }

    void Send(const SDL_Event& event) { _pump.Handle(event, PointerMode::Board); }

    void MoveTo(Vec2 point) {
        _x = static_cast<int>(std::lround(point.x));
        // SDL counts y from the top and the game from the bottom. Rounding to whole pixels moves
        // the pointer slightly, which is one reason the position checks allow some slack.
        _y = static_cast<int>(std::lround(game.GetDevice().screen.height - point.y));
        Send({.motion = {.type = SDL_MOUSEMOTION, .x = _x, .y = _y}});
    }

    void Button(SDL_EventType type, Uint8 button) {
        Send({.button = {.type = type, .button = button, .x = _x, .y = _y}});
    }
    void Wheel(float notches) { Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}); }

    void Click() {
        Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
        Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    }

    /// Steps frames, and notes the board's scale after each.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _pump.BeginFrame(TestEngine::FRAME_TIME, PointerMode::Board);
            game.Advance();
            _pump.EndFrame();
            scales.push_back(BoardScale());
        }
    }

    void ExpectNoJumpAndNoPaint() {
        // Neighbouring frames may differ by a fifth at most. The first frame has none before it to
        // compare with.
        for (std::size_t frame = 1; frame < scales.size(); ++frame)
            EXPECT_NEAR(scales[frame] / scales[frame - 1], 1, 0.2) << "in frame " << frame;
        EXPECT_FALSE(game.Play().GetLevelState().HasAtLeastOneCellSet());
        EXPECT_EQ(game.TakeSounds(), Texts{});
    }

    std::vector<float> scales;

private:
    EventPump _pump;
    int _x = 0;
    int _y = 0;
};

TEST_F(MouseOnBoardTest, NotchesZoomSmoothlyAboutThePointerHoweverFastTheyCome) {
    const Vec2 pointer = game.CellCenter(CELL);
    // Pauses from 2 to 31 frames let the next notch fall at many different moments of the zoom
    // before it.
    for (int pause = 2; pause < 32; ++pause) {
        SCOPED_TRACE(pause);
        Board().ResetPosition();
        // Otherwise the first frame of this round would be compared with the last, zoomed one of
        // the round before.
        scales.clear();
        for (int notch = 0; notch < 4; ++notch) {
            Wheel(1);
            Run(pause);
        }
        Run(40);
        // Four notches make 1.2 to the fourth, about 2.07 times the scale that fits the board.
        EXPECT_NEAR(BoardScale() / Board().GetFitScale(), std::pow(1.2, 4), 0.01);
        EXPECT_LT((game.CellCenter(CELL) - pointer).length(), 2);
        // Fails only where a scale is below 99.9% of the one before, so the zoom may stand still
        // but not fall back.
        EXPECT_TRUE(std::ranges::is_sorted(scales, [](float a, float b) { return a < b * 0.999f; }));
        ExpectNoJumpAndNoPaint();
    }
}

TEST_F(MouseOnBoardTest, TurningBackZoomsOutAtOnceEvenFromBeyondTheLimit) {
    // Eleven notches would make about 7.4 times the scale, more than the limit allows.
    for (int notch = 0; notch < 11; ++notch) {
        Wheel(1);
        Run(4);
    }
    EXPECT_FLOAT_EQ(BoardScale(), Board().GetMaxZoom());
    Wheel(-1);
    Run(40);
    // One notch back counts from the limit itself: what was turned beyond it is not saved up.
    EXPECT_NEAR(BoardScale(), Board().GetMaxZoom() / 1.2f, 0.001);
    ExpectNoJumpAndNoPaint();
}

TEST_F(MouseOnBoardTest, TheRightButtonPansAlsoInTheMidstOfAZoom) {
    Wheel(2);
    Run(5);
    Wheel(2);
    Run(5);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    // Lets the zoom come to rest with the button down, so that the scale and place noted next are
    // fixed.
    Run(30);
    const float zoomed = BoardScale();
    const Vec2 grabbed = game.CellCenter(CELL);
    for (int step = 1; step <= 10; ++step) {
        // Counted from the start each time, so rounding does not add up. Ten steps of (6, -4) make
        // the (60, -40) checked below.
        MoveTo(grabbed + Vec2{6, -4} * static_cast<float>(step));
        Run(1);
    }
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    Run(60);
    EXPECT_LT((game.CellCenter(CELL) - grabbed - Vec2{60, -40}).length(), 2);
    EXPECT_FLOAT_EQ(BoardScale(), zoomed);
    ExpectNoJumpAndNoPaint();
}

TEST_F(MouseOnBoardTest, QuickClicksAreEachATap) {
    Click();
    Click();
    MoveTo(game.CellCenter({9, 8}));
    Click();
    Run(10);
    // The cell at 6 was clicked twice and shows x, the one at 9 once and shows #. All three clicks
    // were sent before the first frame, so none may be lost or merged.
    EXPECT_EQ(Grid()[8], "......x..#.....");
    EXPECT_EQ(Pictures(), Grid());

    Wheel(1);
    Run(5);
    Click();
    Run(5);
    // The pointer is still on the cell at 9, as the zoom keeps that point in place, and its second
    // tap turns # into x.
    EXPECT_EQ(Grid()[8], "......x..x.....") << "a click ends the zoom and is a tap like any other";
}

} // namespace

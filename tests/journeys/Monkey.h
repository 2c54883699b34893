#pragma once

#include "engine/input/Key.h"
#include "framework/core/knRandom.h"
#include "tests/support/GameDriver.h"

#include <deque>
#include <map>

/// Plays the real game at random, as fast and as clumsily as nobody could, and fails the test when that breaks it: when
/// an error is logged, a completed level is lost, the input layer is not that of what is on top, or no button is left
/// to press. It also plays the phone's shell, which answers late and at times with an error. A seed gives the same
/// game every time.
class Monkey {
public:
    /// Frames spent in each place: "home", "hard level", "popup eol" and so on.
    using Visits = std::map<std::string, int>;

    /// Takes over a game that is running.
    Monkey(GameDriver& game, std::uint32_t seed);

    /// Acts for at least that many more frames, or until the test has failed.
    void Play(int frames);

    int GetNbFrames() const { return _nb_frames; }
    const Visits& GetVisits() const { return _visits; }

private:
    struct Act {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };

    static const std::vector<Act> ACTS;

    // Fingers
    void _TapButton();
    void _TapTwoButtonsAtOnce();
    void _TapAnything();
    void _Drag();
    void _DragTwoFingers();
    void _HoldOrLiftFinger();
    void _Solve();
    void _LeaveLevel();
    void _Tap(const std::vector<engine::Vec2>& points);
    void _Slide(int nbFingers);

    // The device
    void _PressBack();
    void _ThinkBetterOfQuitting();
    void _Wait();
    void _Stall();
    void _Resize();
    void _VisitBackground();
    void _ChangeDate();
    void _ToggleOverlay();
    void _UseOverlay();
    void _TogglePopupTestScreen();
    void _Kill();
    void _Relaunch();
    void _PressKey(engine::Key key);

    // The shell
    void _AnswerPlayGames();
    void _BringNewerCloudSave();

    // Aiming
    int _Below(int limit) { return static_cast<int>(_random.ExtractNumber() % static_cast<unsigned>(limit)); }
    bool _OneIn(int chances) { return _Below(chances) == 0; }
    const auto& _OneOf(const auto& list) { return list[_Below(static_cast<int>(std::size(list)))]; }
    const Act& _ChooseAct();
    engine::Vec2 _AnyPoint();
    engine::Vec2 _AnyButton();
    engine::Vec2 _AnyCell();
    engine::Vec2 _AnyTarget();

    // Watching
    void _Advance(int frames, float dt = TestEngine::FRAME_TIME);
    void _NoteVisits();
    void _CheckProgress();
    void _CheckResponsiveness();
    void _CheckLog();
    void _Fail(const std::string& fault);

    /// The middles of the buttons that a tap could press now, menu by menu.
    std::vector<std::vector<engine::Vec2>> _FindButtons();

    GameDriver& _game;
    knRandom _random;
    std::optional<int> _held_finger;
    std::deque<std::string> _latest_acts;
    Visits _visits;

    int _nb_frames = 0;
    int _nb_completed = 0;
    int _last_frame_with_button = 0;
    int _last_frame_on_right_layer = 0;
    /// The overlay's inspector can hide or move any button.
    bool _overlay_used = false;
};

#pragma once

#include "platform/desktop/PointerMode.h"
#include "platform/desktop/TouchQueue.h"

#include <optional>
#include <vector>

/// Acts the wheel and the right mouse button out with made-up fingers, so the game needs no code for a mouse. No button
/// hears of these fingers, and on the board they always come and go as a pair, so they paint no cell.
///
/// The game takes fingers for a gesture only once they have travelled a little, and counts from there. So every act
/// begins with a lead-in of one frame that gets past this distance and moves nothing on the screen.
class GestureActor {
public:
    explicit GestureActor(TouchQueue& touches) : _touches(touches) {}

    /// In frame pixels from the top-left corner.
    void SetPointer(engine::Vec2 pointer) { _pointer = pointer; }

    /// Positive is away from the user, and to the right.
    void TurnWheel(engine::Vec2 notches) { _notches += notches; }

    void SetRightButton(bool down) { _right_button_down = down; }

    /// Lifts the fingers and forgets the wheel and the button.
    void Stop();

    /// Moves the fingers on by one frame.
    void Update(float dt, PointerMode mode);

private:
    enum class Kind { Scroll, Page, Zoom, Pan };

    struct Act {
        Kind kind;
        PointerMode mode;
        engine::Vec2 origin;
        float target = 0; ///< In notches.
        float done = 0;   ///< In notches.
        float rested = 0; ///< Seconds since the target was reached.
        int frame = 0;
        std::vector<int> ids;
    };

    void _Start(PointerMode mode);
    void _Begin(Kind kind, PointerMode mode, float notches);
    bool _TakeWheel();
    bool _Advance(float dt);
    void _Lift();
    std::vector<engine::Vec2> _PlaceFingers() const;

    TouchQueue& _touches;
    engine::Vec2 _pointer;
    engine::Vec2 _notches;
    bool _right_button_down = false;
    float _page_pause = 0;
    std::optional<Act> _act;
    std::vector<engine::Vec2> _fingers;
};

#pragma once

#include "engine/input/Touch.h"

#include <deque>

/// Spreads touch events over frames, in their order. The game looks at the fingers once a frame, so it has to get a
/// frame in which to see where each came down, where each was last, and that it has gone before the next comes.
/// Points are frame pixels from the top-left corner.
class TouchQueue {
public:
    /// Returns the touch's id, which has never been used before.
    int Begin(engine::Vec2 point, engine::TouchKind kind);
    void Move(int id, engine::Vec2 point) { _events.push_back({Phase::Move, id, point}); }
    void End(int id, engine::Vec2 point) { _events.push_back({Phase::End, id, point}); }

    /// Hands the engine what may happen in one frame.
    void DeliverFrame();

    /// Drops what waits and cancels the touches that are down.
    void Cancel();

    bool IsEmpty() const { return _events.empty(); }

private:
    enum class Phase { Begin, Move, End };

    struct Event {
        Phase phase;
        int id;
        engine::Vec2 point;
        engine::TouchKind kind = engine::TouchKind::Finger;
    };

    static bool _NeedsLaterFrame(const Event& event, const Event& earlier);
    static void _Deliver(const Event& event);

    std::deque<Event> _events;
    int _last_id = 0;
};

#pragma once

#include "engine/input/Key.h"
#include "platform/desktop/GestureActor.h"

#include <cstdint>
#include <map>
#include <set>

union SDL_Event;

/// Turns the input events of the window system into the engine's. The left mouse button is one finger, like those of a
/// touch screen, and Escape is the back key.
class EventPump {
public:
    void Handle(const SDL_Event& event, PointerMode mode);

    /// Hands the engine the touches of the frame that is about to be stepped.
    void BeginFrame(float dt, PointerMode mode);

    /// Lets go of the keys that were released during the frame, so that even the shortest press is down for one.
    void EndFrame();

    /// Cancels every touch, as when the window goes away.
    void CancelTouches();

private:
    /// The touch device and its own number for the finger.
    using Source = std::pair<std::int64_t, std::int64_t>;

    struct Finger {
        int id;
        engine::Vec2 point;
    };

    void _HandleMouse(const SDL_Event& event);
    void _HandleFinger(const SDL_Event& event);
    void _HandleWheel(const SDL_Event& event, PointerMode mode);
    void _HandleKey(const SDL_Event& event);

    void _Press(Source source, engine::Vec2 point);
    void _Move(Source source, engine::Vec2 point);
    void _Lift(Source source, engine::Vec2 point);

    TouchQueue _touches;
    GestureActor _gestures{_touches};
    std::map<Source, Finger> _fingers;
    std::set<engine::Key> _released_keys;
    bool _back_pressed = false; ///< Since the last frame.
};

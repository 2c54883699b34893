#pragma once

#include "engine/input/Touch.h"
#include "engine/system/Subscription.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/ui/knGesture.h"

#include <mutex>

/// Turns the engine's touches into one knGesture per finger, once a frame, and the back key into a UI message.
class knInput : public knManager, public knSingleton<knInput> {
public:
    knInput() : knSingleton(this) {}

    void Install() override;
    void Update(float dt) override;
    void PostUpdate(float dt) override;

    /// The fingers that are down or were lifted in this frame, the oldest first. A reference or a pointer to one lasts
    /// until the next update; to follow a finger for longer, keep its id.
    int GetGestureCount() const { return static_cast<int>(_gestures.size()); }
    const knGesture& GetGesture(int index) const { return _gestures.at(static_cast<std::size_t>(index)); }
    const knGesture* FindGesture(int id) const;

    engine::Vec2 GetMousePosition() const { return _mouse_position; }
    bool IsBackPressed() const { return _back_pressed; }

private:
    void _OnTouchBegan(const engine::Touch& touch);
    void _OnTouchEnded(const engine::Touch& touch);
    void _UpdateTouches(float dt);
    std::vector<engine::Touch> _TakeQuickTaps();

    std::vector<knGesture> _gestures;
    engine::Vec2 _mouse_position;
    bool _back_pressed = false;

    std::mutex _touches_mutex;
    std::vector<int> _began_ids;            ///< Since the last update.
    std::vector<engine::Touch> _quick_taps; ///< Began and ended since the last update.

    std::vector<engine::Subscription> _subscriptions;
};

#pragma once

#include <chrono>

/// Keeps the frame rate by sleeping, since neither a frame that is not drawn nor a display without vertical sync makes
/// the loop wait.
class FrameClock {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    float WaitForFrame(float interval);

    /// Forgets the time since the last frame.
    void Restart() { _last_frame = _due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last_frame = Clock::now();
    Clock::time_point _due = _last_frame;
};

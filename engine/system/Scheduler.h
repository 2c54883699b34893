#pragma once

#include "engine/system/Subscription.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Runs the per-frame callbacks, and the queue through which other threads reach the main thread.
class Scheduler {
public:
    using FrameCallback = std::function<void(float dt)>;

    /// Calls `callback` in every frame with the frame time in seconds, the lowest priority first.
    [[nodiscard]] Subscription everyFrame(FrameCallback callback, int priority = 0);

    /// Queues `task` for the main thread, also when called there. Safe on any thread.
    void post(std::function<void()> task);

    /// Runs the per-frame callbacks, then the tasks queued until then.
    void update(float dt);

private:
    CallbackList<FrameCallback> _frame_callbacks;
    std::mutex _queue_mutex;
    std::vector<std::function<void()>> _queue;
};

} // namespace engine

/*
 * Runs callbacks and then posted tasks in update, where only the task queue is locked.
 */
#include "engine/system/Scheduler.h"

namespace engine {

Subscription Scheduler::everyFrame(FrameCallback callback, int priority) {
    return _frame_callbacks.add(std::move(callback), priority);
}

void Scheduler::post(std::function<void()> task) {
    const std::scoped_lock lock(_queue_mutex);
    _queue.push_back(std::move(task));
}

void Scheduler::update(float dt) {
    _frame_callbacks.call(dt);

    // Tasks run after the lock is released, so one may post another, which waits for the next
    // update.
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(_queue_mutex);
        tasks.swap(_queue);
    }
    for (const auto& task : tasks)
        task();
}

} // namespace engine

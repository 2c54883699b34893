/*
 * Installs a handler that only raises a flag, and puts the earlier handlers back when the object
 * dies.
 */
#include "platform/desktop/QuitSignals.h"

#include <atomic>

namespace {

// The handler may run on any thread.
std::atomic<bool> arrived;
// A handler that waited for a lock could hang on the very thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

QuitSignals::QuitSignals() {
    arrived = false;
    struct sigaction action {};
    action.sa_handler = [](int) { arrived = true; };
    // System calls that can be restarted go on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < SIGNALS.size(); ++index)
        sigaction(SIGNALS[index], &action, &_previous[index]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t index = 0; index < SIGNALS.size(); ++index)
        sigaction(SIGNALS[index], &_previous[index], nullptr);
}

bool QuitSignals::HasArrived() const {
    return arrived;
}

#include "platform/desktop/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// A longer gap means that the process stood still, and nobody was playing.
constexpr float LONGEST_FRAME = 0.5f;

} // namespace

float FrameClock::WaitForFrame(float interval) {
    using Seconds = std::chrono::duration<float>;

    // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for.
    _due = std::max(_due + std::chrono::duration_cast<Clock::duration>(Seconds(interval)), Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::min(Seconds(now - std::exchange(_last_frame, now)).count(), LONGEST_FRAME);
}

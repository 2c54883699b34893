#pragma once

#include <cstdint>

/// Base of everything that places itself anew when the screen's size, safe area or orientation changes. A listener is
/// registered for as long as it lives.
class knResolutionChangeListener {
public:
    /// Calls every listener, highest priority first and equal ones oldest first. A listener that is destroyed on the
    /// way is skipped, and so is one that is made on the way, as it was made for the new screen.
    static void NotifyAll();

    knResolutionChangeListener();
    knResolutionChangeListener(const knResolutionChangeListener&) = delete;
    knResolutionChangeListener& operator=(const knResolutionChangeListener&) = delete;
    virtual ~knResolutionChangeListener();

    virtual void OnResolutionChange() = 0;
    virtual int GetRCLPriority() const { return 0; }

private:
    std::uint64_t _serial;
};

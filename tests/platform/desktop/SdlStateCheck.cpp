#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>

// SDL is one per process: a subsystem, a driver's variable or a hint that a test leaves behind changes every test after
// it when the program runs whole, as a window on another driver than the one asked for. So each test of the platform
// is held to leaving SDL as it found it.
namespace {

/// Of those that the host or a test sets; the drivers' hints also read the variables of the same names.
constexpr std::array HINTS = {SDL_HINT_VIDEODRIVER, SDL_HINT_AUDIODRIVER, SDL_HINT_VIDEO_ALLOW_SCREENSAVER,
                              SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH};

std::string DescribeSdl() {
    std::ostringstream state;
    state << "subsystems 0x" << std::hex << SDL_WasInit(SDL_INIT_EVERYTHING);
    for (const char* hint : HINTS) {
        const char* value = SDL_GetHint(hint);
        state << ", " << hint << (value ? std::string("=") + value : std::string(" unset"));
    }
    return state.str();
}

class SdlStateCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { _before = DescribeSdl(); }
    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        EXPECT_EQ(DescribeSdl(), _before) << "the test left SDL otherwise than it found it";
    }

    std::string _before;
};

// Ahead of the printer, so that a test that fails the check is reported as failed on its own line.
[[maybe_unused]] const bool registered = [] {
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(std::make_unique<SdlStateCheck>().release());
    if (printer)
        listeners.Append(printer);
    return true;
}();

} // namespace

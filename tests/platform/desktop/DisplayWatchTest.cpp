#include "platform/desktop/DisplayWatch.h"

#include "tests/support/ScopedVariable.h"
#include "tests/support/TestEngine.h"
#include "tests/support/VirtualDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

// The window system's headers define names such as None, which the test library's headers use.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

// No window has this id, so a request about it fails with an error that concerns no watch.
constexpr XID NO_WINDOW = 0x1FFFFFFE;

// Stands in for whatever handled the window system's errors before any watch began.
int errors_about_no_window = 0;
int CountErrorAboutNoWindow(Display* /*display*/, XErrorEvent* error) {
    if (error->resourceid == NO_WINDOW)
        ++errors_about_no_window;
    return 0;
}

// Stands in for whatever was told of a lost connection before any watch began.
int ExitOnLostConnection(Display* /*display*/) {
    std::_Exit(EXIT_FAILURE);
}

/// A window of the window system, made as the host makes its own.
class XWindow {
public:
    XWindow() : _window(SDL_CreateWindow("watched", 0, 0, 100, 100, SDL_WINDOW_HIDDEN)) {
        SDL_VERSION(&_info.version);
        if (!_window || !SDL_GetWindowWMInfo(_window, &_info) || _info.subsystem != SDL_SYSWM_X11)
            throw std::runtime_error(std::string("no window of the window system: ") + SDL_GetError());
    }
    // The window may be gone already, and the error that says so has to come while the test's handler is set.
    ~XWindow() {
        SDL_DestroyWindow(_window);
        XSync(Connection(), False);
    }
    XWindow(const XWindow&) = delete;
    XWindow& operator=(const XWindow&) = delete;

    SDL_Window* Get() const { return _window; }
    Display* Connection() const { return _info.info.x11.display; }
    Window Id() const { return _info.info.x11.window; }

    /// Has a request fail about a window, on a connection of the caller's, and waits for the error to be handled.
    static void FailAbout(Display* connection, Window window) {
        XMapWindow(connection, window);
        XSync(connection, False);
    }

    /// Destroys the window behind SDL's back, as another client can, and has the next request about it fail.
    void LoseFromOutside(Display* connection) const {
        XDestroyWindow(connection, Id());
        FailAbout(connection, Id());
    }

private:
    SDL_Window* _window;
    SDL_SysWMinfo _info{};
};

class DisplayWatchTest : public testing::Test {
protected:
    DisplayWatchTest() : _video(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!_video)
            throw std::runtime_error(std::string("no video on the virtual display: ") + SDL_GetError());
        _before = XSetErrorHandler(CountErrorAboutNoWindow);
        _io_before = XSetIOErrorHandler(ExitOnLostConnection);
        errors_about_no_window = 0;
    }
    ~DisplayWatchTest() override {
        XSetErrorHandler(_before);
        XSetIOErrorHandler(_io_before);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    VirtualDisplay display{TestEngine::DEFAULT_SIZE};
    ScopedVariable display_variable{"DISPLAY", display.Variable().substr(std::string_view("DISPLAY=").size()).c_str()};
    ScopedVariable driver{"SDL_VIDEODRIVER", "x11"};
    // With no bus named, the bus library would start a helper to find one through the display, and keep its answer.
    ScopedVariable bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus"};

private:
    bool _video;
    XErrorHandler _before = nullptr;
    XIOErrorHandler _io_before = nullptr;
};

TEST_F(DisplayWatchTest, EachWatchInAProcessHandsOnOtherErrorsAndNoticesItsOwnLoss) {
    for (const char* watch : {"first watch", "second watch, after the first one's loss"}) {
        SCOPED_TRACE(watch);
        const XWindow window;
        {
            int leaves = 0;
            DisplayWatch displayWatch;
            displayWatch.Watch(window.Get(), [&] { ++leaves; });
            XWindow::FailAbout(window.Connection(), NO_WINDOW);
            EXPECT_EQ(errors_about_no_window, 1);
            EXPECT_FALSE(displayWatch.IsLost());

            window.LoseFromOutside(window.Connection());
            EXPECT_TRUE(displayWatch.IsLost());
            EXPECT_EQ(leaves, 1);
        }
        // A watch that has ended leaves the errors to whoever had them before. A later watch that took this one's
        // handler for its predecessor would hand each error on to itself, for ever.
        XWindow::FailAbout(window.Connection(), NO_WINDOW);
        ASSERT_EQ(errors_about_no_window, 2);
        errors_about_no_window = 0;
        const XIOErrorHandler lostConnection = XSetIOErrorHandler(ExitOnLostConnection);
        ASSERT_EQ(lostConnection, ExitOnLostConnection) << "the handler of a lost connection given back";
    }
}

TEST_F(DisplayWatchTest, AWatchThatEndsWithoutWatchingLeavesTheOneThatWatches) {
    const XWindow window;
    int leaves = 0;
    DisplayWatch displayWatch;
    displayWatch.Watch(window.Get(), [&] { ++leaves; });
    { const DisplayWatch unused; }
    XWindow::FailAbout(window.Connection(), NO_WINDOW);
    EXPECT_EQ(errors_about_no_window, 1);
    window.LoseFromOutside(window.Connection());
    EXPECT_TRUE(displayWatch.IsLost());
    EXPECT_EQ(leaves, 1);
}

TEST_F(DisplayWatchTest, ALossFoundOffTheMainThreadIsOnlyNoted) {
    const XWindow window;
    int leaves = 0;
    DisplayWatch displayWatch;
    displayWatch.Watch(window.Get(), [&] { ++leaves; });
    std::thread([&] {
        const std::unique_ptr<Display, int (*)(Display*)> own(XOpenDisplay(nullptr), XCloseDisplay);
        ASSERT_TRUE(own);
        window.LoseFromOutside(own.get());
    }).join();
    EXPECT_TRUE(displayWatch.IsLost());
    EXPECT_EQ(leaves, 0);
}

} // namespace

#include "platform/desktop/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

// Set from within the library's calls, on the main thread; read between them.
std::atomic<bool> lost;
bool handlers_set = false;

int IgnoreLostConnection(Display* /*display*/) {
    lost = true;
    return 0;
}

unsigned long watched_window = 0;
XErrorHandler previous_error_handler = nullptr;

// A request about a window destroyed from outside fails, and the library's own handler would end the process.
int NoticeDestroyedWindow(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->resourceid == watched_window) {
        lost = true;
        return 0;
    }
    return previous_error_handler ? previous_error_handler(display, error) : 0;
}

// Returning, instead of exiting, leaves the connection dead: every later call on it does nothing.
void StayAlive(Display* /*display*/, void* /*data*/) {}

} // namespace

DisplayWatch::~DisplayWatch() {
    if (handlers_set && !lost)
        XSetIOErrorHandler(nullptr);
    handlers_set = false;
}

void DisplayWatch::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    lost = false;
    _window = window;
    _window_id = info.info.x11.window;
    watched_window = _window_id;
    XSetIOErrorHandler(IgnoreLostConnection);
    previous_error_handler = XSetErrorHandler(NoticeDestroyedWindow);
    XSetIOErrorExitHandler(info.info.x11.display, StayAlive, nullptr);
    handlers_set = true;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void DisplayWatch::Handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !_window || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == _window_id)
        lost = true;
}

bool DisplayWatch::IsLost() const {
    return _window && lost;
}

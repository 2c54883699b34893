#include "platform/desktop/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <thread>
#include <utility>

namespace {

// The library calls its handlers from within its calls, on whichever thread made them, while the main thread may be
// starting or ending a watch. So they touch only atomics, and only the main thread touches the rest.
std::atomic<bool> lost;
std::atomic<unsigned long> watched_window;
std::atomic<XErrorHandler> previous_error_handler;
// Only the main thread sets and gives back the handlers, so this needs no atomic.
XIOErrorHandler previous_io_error_handler = nullptr;
std::atomic<std::thread::id> main_thread;
DisplayWatch::Leave leave;
// The watch that set the handlers, and the only one that may give them back.
const DisplayWatch* handlers_owner = nullptr;

void Lose() {
    lost = true;
    // Another thread can only note the loss, which the library reports only once: the host finds it before its next
    // frame.
    if (std::this_thread::get_id() == main_thread.load() && leave)
        std::exchange(leave, nullptr)();
}

int NoticeLostConnection(Display* /*display*/) {
    Lose();
    return 0;
}

// A request about a window destroyed from outside fails, and the library's own handler would end the process. Once the
// display is lost, whatever fails after is part of the same loss.
int NoticeError(Display* display, XErrorEvent* error) {
    const bool aboutOurWindow =
        (error->error_code == BadWindow || error->error_code == BadDrawable) && error->resourceid == watched_window;
    if (aboutOurWindow || lost) {
        Lose();
        return 0;
    }
    const XErrorHandler previous = previous_error_handler;
    return previous ? previous(display, error) : 0;
}

// Reached only when the main thread could not leave at once: returning leaves the connection dead, so that every later
// call on it does nothing.
void StayAlive(Display* /*display*/, void* /*data*/) {}

} // namespace

DisplayWatch::~DisplayWatch() {
    if (handlers_owner != this)
        return;
    main_thread = std::thread::id();
    leave = nullptr;
    // After a loss too: the host abandons a lost display before this, and a later watch would otherwise take our
    // handler for the one before it, and call itself.
    XSetIOErrorHandler(std::exchange(previous_io_error_handler, nullptr));
    XSetErrorHandler(previous_error_handler.exchange(nullptr));
    handlers_owner = nullptr;
}

void DisplayWatch::Watch(SDL_Window* window, Leave leaveNow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    lost = false;
    leave = std::move(leaveNow);
    main_thread = std::this_thread::get_id();
    _window = window;
    _window_id = info.info.x11.window;
    watched_window = _window_id;
    // Watching again keeps the handlers from before the first watch.
    if (const XIOErrorHandler before = XSetIOErrorHandler(NoticeLostConnection); before != NoticeLostConnection)
        previous_io_error_handler = before;
    if (const XErrorHandler before = XSetErrorHandler(NoticeError); before != NoticeError)
        previous_error_handler = before;
    XSetIOErrorExitHandler(info.info.x11.display, StayAlive, nullptr);
    handlers_owner = this;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void DisplayWatch::Handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !_window || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    // Between the library's calls: the host can leave by its ordinary way.
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == _window_id)
        lost = true;
}

bool DisplayWatch::IsLost() const {
    return _window && lost;
}

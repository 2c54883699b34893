/*
 * Starts an Xvfb server as a child process and acts on the program shown there from outside. Mouse
 * and keys go through xdotool, which finds the server by the variable in its environment, while
 * the other actions use this process's own connection. The window is looked up afresh for each
 * action, so no handle to it is kept. Crash gives that connection up, and the methods that use it
 * must not be called afterwards.
 */
#include "tests/support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <stdexcept>

using namespace engine;

namespace {

constexpr int COLOR_TOLERANCE = 24;
constexpr int PIXELS_PER_ALLOWED_MISS = 100;
constexpr unsigned long MAGENTA = 0xFF00FF;

// std::to_string on a float would write 640.000000, so the number is rounded to an integer first.
std::string Whole(float number) {
    return std::to_string(std::lround(number));
}

// Red lies in bits 16 to 23 of a pixel, green in 8 to 15 and blue below; the cast drops what is
// above the wanted byte. A channel of 200 accepts 176 to 224.
bool IsNear(unsigned long pixel, Color4B color) {
    const auto near = [&](int shift, int channel) {
        return std::abs(static_cast<std::uint8_t>(pixel >> shift) - channel) <= COLOR_TOLERANCE;
    };
    return near(16, color.r) && near(8, color.g) && near(0, color.b);
}

} // namespace

struct VirtualDisplay::Connection {
    using Pixels = std::shared_ptr<XImage>;

    std::unique_ptr<Display, int (*)(Display*)> display;

    Display* Get() const { return display.get(); }
    Window Root() const { return XDefaultRootWindow(Get()); }

    // Reads the root window, so y counts down from the top of the screen. XDestroyImage is a
    // macro, hence the lambda as deleter.
    Pixels Read(int left, int top, int width, int height) const {
        return {XGetImage(Get(), Root(), left, top, width, height, AllPlanes, ZPixmap),
                [](XImage* image) { XDestroyImage(image); }};
    }

    // Translating the root's corner into the root itself yields the mapped child that covers the
    // corner, or None. An unmapped window is therefore not found.
    Window FindWindow() const {
        int x = 0;
        int y = 0;
        Window window = None;
        XTranslateCoordinates(Get(), Root(), Root(), 0, 0, &x, &y, &window);
        return window;
    }

    Window ShownWindow() const {
        const Window window = FindWindow();
        if (window == None)
            throw std::runtime_error("no window is showing");
        return window;
    }

    // With an empty mask the event goes to the client that made the window, whatever events it
    // selected.
    void Send(XEvent event) const {
        XSendEvent(Get(), event.xany.window, False, NoEventMask, &event);
        XSync(Get(), False);
    }
};

// The server picks a free number, and prints it once it is ready.
VirtualDisplay::VirtualDisplay(Size size)
    : _size(size), _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                            Whole(size.width) + "x" + Whole(size.height) + "x24"}) {
    // Until the newline comes the number may be half written. A server that ends early cuts the
    // wait short; the output "3\n" gives the name ":3".
    if (WaitUntil([&] { return _server.Output().ends_with('\n') || _server.HasEnded(); }) && !_server.HasEnded()) {
        _name = ":" + std::to_string(std::stoi(_server.Output()));
        _x = std::make_unique<Connection>(Connection{{XOpenDisplay(_name.c_str()), XCloseDisplay}});
    }
    if (!_x || !_x->display)
        throw std::runtime_error("Xvfb did not start: " + _server.Errors());
}

// Asked politely, the server takes its socket away with it.
VirtualDisplay::~VirtualDisplay() {
    _x.reset();
    _server.Signal(SIGTERM);
    _server.Wait();
}

// X counts y from the top, so on a screen 600 high a point at y 100 becomes 500. One xdotool run
// does both moves, the press and the release, in that order.
void VirtualDisplay::Drag(Vec2 from, Vec2 to) {
    ChildProcess::Words command{"env", Variable(), "xdotool"};
    for (const auto& [point, action] : {std::pair{from, "mousedown"}, {to, "mouseup"}})
        command.insert(command.end(), {"mousemove", Whole(point.x), Whole(_size.height - point.y), action, "1"});
    if (ChildProcess xdotool(command); xdotool.Wait() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.Errors());
}

bool VirtualDisplay::HasWindow() {
    return _x->FindWindow() != None;
}

void VirtualDisplay::CloseWindow() {
    // This only asks the program to close; its window stays until the program acts on it.
    XClientMessageEvent message{.type = ClientMessage,
                                .window = _x->ShownWindow(),
                                .message_type = XInternAtom(_x->Get(), "WM_PROTOCOLS", False),
                                .format = 32};
    message.data.l[0] = static_cast<long>(XInternAtom(_x->Get(), "WM_DELETE_WINDOW", False));
    _x->Send({.xclient = message});
}

void VirtualDisplay::PressKey(const std::string& key) {
    if (ChildProcess xdotool({"env", Variable(), "xdotool", "key", key}); xdotool.Wait() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.Errors());
}

void VirtualDisplay::DestroyWindow() {
    XDestroyWindow(_x->Get(), _x->ShownWindow());
    XSync(_x->Get(), False);
}

void VirtualDisplay::CutWindowsConnection() {
    XKillClient(_x->Get(), _x->ShownWindow());
    XSync(_x->Get(), False);
}

// Our own connection goes first, as the library would end this process when it found the server gone.
void VirtualDisplay::Crash() {
    _x.reset();
    _server.Signal(SIGKILL);
    _server.Wait();
}

// Once unmapped, the window is no longer found: HasWindow turns false, and methods that need a
// shown window throw.
void VirtualDisplay::MinimiseWindow() {
    XUnmapWindow(_x->Get(), _x->ShownWindow());
    XSync(_x->Get(), False);
}

// The result is whether the corner pixel stopped being magenta, so the program must paint another
// colour there.
bool VirtualDisplay::HaveWindowDrawn() {
    const Window window = _x->ShownWindow();
    GC pen = XDefaultGC(_x->Get(), XDefaultScreen(_x->Get()));
    XSetForeground(_x->Get(), pen, MAGENTA);
    XDrawPoint(_x->Get(), window, pen, 0, 0);
    _x->Send({.xexpose = {.type = Expose, .window = window, .width = 1, .height = 1}});
    return WaitUntil([&] { return XGetPixel(_x->Read(0, 0, 1, 1).get(), 0, 0) != MAGENTA; });
}

bool VirtualDisplay::Shows(const Image& picture, const Rect& part) {
    // The part has y up and the picture y down: in a picture 600 high, a part from y 100 to 300
    // starts at row 300.
    const int left = std::max(0, static_cast<int>(part.minX()));
    const int top = std::max(0, picture.height - static_cast<int>(part.maxY()));
    const int width = std::min(picture.width - left, static_cast<int>(part.size.width));
    const int height = std::min(picture.height - top, static_cast<int>(part.size.height));
    if (width <= 0 || height <= 0)
        throw std::logic_error("the part to compare is not on the screen");

    const Connection::Pixels screen = _x->Read(left, top, width, height);
    int misses = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            misses += IsNear(XGetPixel(screen.get(), x, y), picture.at(left + x, top + y)) ? 0 : 1;
    }
    // One pixel in a hundred may differ: a part of 50 by 50 passes with 25 misses, and one under
    // 100 pixels with none.
    return misses * PIXELS_PER_ALLOWED_MISS <= width * height;
}

#pragma once

#include "engine/render/Image.h"
#include "engine/system/Geometry.h"
#include "tests/support/ChildProcess.h"

#include <memory>

/// An X server of its own, for a program whose one window fills the screen. It stands in for the player and for the
/// window manager. Points are pixels with y up, as in the game's scene.
class VirtualDisplay {
public:
    explicit VirtualDisplay(engine::Size size);
    ~VirtualDisplay();

    /// The variable that sends a program here, as in "DISPLAY=:3".
    std::string Variable() const { return "DISPLAY=" + _name; }

    /// Presses the left button at one point and releases it at the other.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Click(engine::Vec2 point) { Drag(point, point); }

    bool HasWindow();

    /// Presses and releases a key, named as X names it ("Escape").
    void PressKey(const std::string& key);

    /// Clicks the close box.
    void CloseWindow();
    void MinimiseWindow();

    // The ways in which a display goes away under a program

    void DestroyWindow();
    /// Closes the connection of the program that made the window, as the window system does to a client it kills.
    void CutWindowsConnection();
    /// Leaves this object with nothing to do but go.
    void Crash();

    /// Spoils a pixel, tells the window that it has been uncovered, and waits for the frame that mends it.
    [[nodiscard]] bool HaveWindowDrawn();

    /// Whether a part of the screen looks as it does in a picture of the whole, give or take another graphics driver.
    bool Shows(const engine::Image& picture, const engine::Rect& part);

private:
    struct Connection;

    engine::Size _size;
    ChildProcess _server;
    std::string _name;
    std::unique_ptr<Connection> _x;
};

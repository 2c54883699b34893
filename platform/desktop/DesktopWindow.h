#pragma once

#include "engine/system/View.h"

/// What makes the engine's view a good desktop window: a usable size, an icon, a believable resolution, and a frame
/// that keeps the way up in which the game was started.
class DesktopWindow {
public:
    static constexpr float SMALLEST_SIDE = 320;

    /// Opens the window and gives its view to the director. False, after a logged error, when there is no display.
    bool Open(const std::string& title, engine::Size size);

    /// Fits the frame into the window as it is now; true when that has changed the frame's size.
    bool FitFrame();

private:
    void _SetIcon();
    void _CorrectDpi();

    engine::View* _view = nullptr;
    bool _upright = true;
};

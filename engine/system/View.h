#pragma once

#include "engine/system/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// The window with its OpenGL ES context, and the frame inside it: the pixels that the program draws on. The scene is
/// laid out in design units, which are scaled to cover the frame and as a rule are the frame's pixels.
class View {
public:
    /// Opens a window of that size. Null, after a logged error, when there is no display.
    static std::unique_ptr<View> create(const std::string& title, Size size);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    /// The frame lies in the middle of the window, and to begin with fills it.
    Size getFrameSize() const { return _frame_size; }
    void setFrameSize(Size size);

    Size getDesignSize() const { return _design_size; }
    void setDesignSize(Size size);

    /// The part of the frame that nothing covers, in frame pixels with y up.
    Rect getSafeArea() const { return _safe_area; }

    /// Holds until the frame changes its size.
    void setSafeArea(const Rect& area) { _safe_area = area; }

    /// Dots per inch; 0 when the display does not tell.
    float getDpi() const { return _dpi; }
    void setDpi(float dpi) { _dpi = dpi; }

    /// Converts frame pixels to design units, both measured from the top-left corner, and back.
    Vec2 frameToDesign(Vec2 point) const;
    Vec2 designToFrame(Vec2 point) const;

    // For the host and the renderer

    SDL_Window* getWindow() const { return _window; }

    /// In real pixels.
    Size getWindowSize() const;
    void resizeWindow(Size size);

    /// Real pixels to one of the units in which the window system measures the window and the pointer.
    float getPixelRatio() const;

    /// Where the frame lies in the window, in real pixels with y up.
    Rect getFrameBox() const;

    /// Converts the window system's units to frame pixels, both measured from the top-left corner.
    Vec2 windowToFrame(Vec2 point) const;

    /// Maps design units to the window's real pixels, both with y up.
    Transform getDesignToWindow() const;

    /// Shows what has been drawn.
    void present();

    /// The display has gone. Closing the window system's other connections to it would only fail, and SDL then ends
    /// the process, so the window is left for the process's end to take away.
    void abandonDisplay() { _context = nullptr, _window = nullptr, _video_started = false; }

private:
    View() = default;

    bool open(const std::string& title, Size size);
    float getDesignScale() const;

    bool _video_started = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Size _frame_size;
    Size _design_size;
    Rect _safe_area;
    float _dpi = 0;
};

} // namespace engine

/*
 * Opens an SDL window with an OpenGL ES 2 context and converts points between window units, frame
 * pixels and design units. create() runs open(), and when that fails the destructor releases
 * whatever had been obtained by then. The conversions work from the stored frame and design sizes
 * and from the window's size, which is asked of SDL again at each call, so a resized window needs
 * no notice here.
 */
#include "engine/system/View.h"

#include "engine/system/Log.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

// Call it only once video has started: before that SDL answers null for the driver, and a
// string_view cannot be made from null. open() tests _video_started first for this reason.
bool isOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

void requestContextFormat() {
    constexpr int BITS_PER_CHANNEL = 8;
    // SDL reads these attributes when a window or a context is made, so they have to be set before
    // createWindow().
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, BITS_PER_CHANNEL);
}

SDL_Window* createWindow(const char* title, Size size) {
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                            static_cast<int>(size.height),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    // At least 1 each way, so that a size of 0 cannot make getPixelRatio() divide by zero.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

std::unique_ptr<View> View::create(const std::string& title, Size size) {
    std::unique_ptr<View> view(new View);
    if (view->open(title, size))
        return view;
    // The message is read while the view still lives, as its destructor calls SDL again and could
    // replace it.
    log::error(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
}

bool View::open(const std::string& title, Size size) {
    _video_started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Without a display SDL falls back on a window that nobody can see, which is of use only to who asked for it.
    if (!_video_started || (isOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        SDL_SetError("there is no display");
        return false;
    }

    requestContextFormat();
    _window = createWindow(title.c_str(), size);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        return false;
    SDL_GL_SetSwapInterval(1);

    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &_dpi, nullptr, nullptr) != 0)
        _dpi = 0;
    // The order matters: the design size is copied from the frame size just set, so at first one
    // design unit is one pixel.
    setFrameSize(getWindowSize());
    setDesignSize(_frame_size);
    return true;
}

// The context goes before its window, and both before the video system. After abandonDisplay() all
// three tests fail and nothing is closed.
View::~View() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_video_started)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// An unchanged size returns early and so keeps the safe area that was set; a new size resets it to
// the whole frame.
void View::setFrameSize(Size size) {
    if (size == _frame_size || size.width <= 0 || size.height <= 0)
        return;
    _frame_size = size;
    _safe_area = {{}, size};
}

void View::setDesignSize(Size size) {
    if (size.width > 0 && size.height > 0)
        _design_size = size;
}

float View::getDesignScale() const {
    // The larger ratio makes the design cover the frame. A 600x600 design on a 1200x800 frame has
    // ratios 2 and 1.33, so the scale is 2 and 200 pixels hang over at the top and at the bottom.
    return std::max(_frame_size.width / _design_size.width, _frame_size.height / _design_size.height);
}

// The design area is centred on the frame, so its overhang is the same whether y points up or down.
Vec2 View::designToFrame(Vec2 point) const {
    const float scale = getDesignScale();
    return point * scale + (_frame_size.at(CENTER) - _design_size.at(CENTER) * scale);
}

Vec2 View::frameToDesign(Vec2 point) const {
    // designToFrame({}) is where the design's origin lands in the frame; taking it away and then
    // dividing undoes the mapping.
    return (point - designToFrame({})) / getDesignScale();
}

Size View::getWindowSize() const {
    return measure(_window, SDL_GL_GetDrawableSize);
}

void View::resizeWindow(Size size) {
    if (!isOffscreen()) {
        // SDL takes its own units, not pixels: at a ratio of 2, a width of 1600 pixels asks for
        // 800.
        const Size units = size / getPixelRatio();
        SDL_SetWindowSize(_window, static_cast<int>(units.width), static_cast<int>(units.height));
        return;
    }
    // The pixels of an off-screen window cannot grow, so the context moves to a new one.
    if (SDL_Window* resized = createWindow(SDL_GetWindowTitle(_window), size)) {
        // The context must be current on the new window before the old one is destroyed. If no new
        // window can be made, the old one stays in use.
        SDL_GL_MakeCurrent(resized, _context);
        SDL_DestroyWindow(std::exchange(_window, resized));
    }
}

float View::getPixelRatio() const {
    return getWindowSize().width / measure(_window, SDL_GetWindowSize).width;
}

Rect View::getFrameBox() const {
    const Vec2 margin = getWindowSize().at(CENTER) - _frame_size.at(CENTER);
    // Rounding down keeps the frame on whole pixels: a window 1001 wide and a frame 800 wide leave
    // 100.5, which becomes 100.
    return {{std::floor(margin.x), std::floor(margin.y)}, _frame_size};
}

Vec2 View::windowToFrame(Vec2 point) const {
    const Rect frame = getFrameBox();
    // The box has y up but the point has y down, so the margin above the frame is the window's
    // height less the box's top edge.
    return point * getPixelRatio() - Vec2{frame.minX(), getWindowSize().height - frame.maxY()};
}

Transform View::getDesignToWindow() const {
    const float scale = getDesignScale();
    return {{scale, 0}, {0, scale}, getFrameBox().origin + designToFrame({})};
}

void View::present() {
    SDL_GL_SwapWindow(_window);
}

} // namespace engine

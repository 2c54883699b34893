#include "platform/desktop/DesktopWindow.h"

#include "engine/render/Image.h"
#include "engine/system/Director.h"
#include "engine/system/Log.h"

#include <SDL.h>

#include <climits>

using namespace engine;

namespace {

constexpr float WIDEST_UPRIGHT_RATIO = 3.0f / 4;

constexpr float NOMINAL_DPI = 96;
constexpr float LOWEST_DPI = 70;
constexpr float HIGHEST_DPI = 400;

/// Desktops draw an icon at 512 pixels at most, and the window system is handed a copy at 8 bytes a pixel, so a larger
/// one would only cost memory.
constexpr int LARGEST_ICON_SIDE = 1024;

// SDL's defaults suit a full-screen action game.
void BehaveLikeAnOrdinaryWindow() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// Asked for a display where it cannot have one, the Wayland library prints a confusing error of its own.
void SkipWaylandIfAbsent() {
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
}

} // namespace

bool DesktopWindow::Open(const std::string& title, Size size) {
    SkipWaylandIfAbsent();
    BehaveLikeAnOrdinaryWindow();
    size = {std::max(size.width, SMALLEST_SIDE), std::max(size.height, SMALLEST_SIDE)};
    _upright = size.width <= size.height;
    Director::get().setView(View::create(title, size));
    _view = Director::get().getView();
    if (!_view)
        return false;

    SDL_SetWindowMinimumSize(_view->getWindow(), static_cast<int>(SMALLEST_SIDE), static_cast<int>(SMALLEST_SIDE));
    _SetIcon();
    _CorrectDpi();
    FitFrame();
    _view->setDesignSize(_view->getFrameSize());
    return true;
}

bool DesktopWindow::FitFrame() {
    Size frame = _view->getWindowSize();
    if (_upright)
        frame.width = std::min(frame.width, std::ceil(frame.height * WIDEST_UPRIGHT_RATIO));
    const bool changed = frame != _view->getFrameSize();
    _view->setFrameSize(frame);
    return changed;
}

void DesktopWindow::_SetIcon() {
    std::string error;
    Image icon = Image::load("icon.png", LARGEST_ICON_SIDE, &error);
    if (icon.empty()) {
        log::error(error);
        return;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, Image::CHANNELS * CHAR_BIT,
                                           icon.width * Image::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_view->getWindow(), surface);
    SDL_FreeSurface(surface);
}

// Projectors, televisions and virtual displays report no size or a made-up one, and the game would then fall back on a
// phone's resolution and want long drags before it scrolls.
void DesktopWindow::_CorrectDpi() {
    if (_view->getDpi() < LOWEST_DPI || _view->getDpi() > HIGHEST_DPI)
        _view->setDpi(NOMINAL_DPI * _view->getPixelRatio());
}

#include "platform/desktop/EventPump.h"

#include "engine/input/EventDispatcher.h"
#include "engine/system/Director.h"
#include "engine/system/View.h"

#include <SDL.h>

using namespace engine;

namespace {

constexpr std::pair<std::int64_t, std::int64_t> MOUSE{SDL_MOUSE_TOUCHID, 0};

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_F12, Key::F12},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_DELETE, Key::Delete},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
    {SDLK_y, Key::Y},
    {SDLK_z, Key::Z},
};

const View& GetView() {
    return *Director::get().getView();
}

EventDispatcher& GetEvents() {
    return Director::get().getEvents();
}

Vec2 ToFrame(int x, int y) {
    return GetView().windowToFrame({static_cast<float>(x), static_cast<float>(y)});
}

} // namespace

void EventPump::Handle(const SDL_Event& event, PointerMode mode) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return _HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return _HandleFinger(event);
    case SDL_MOUSEWHEEL:
        return _HandleWheel(event, mode);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return _HandleKey(event);
    case SDL_TEXTINPUT:
        return GetEvents().textTyped(event.text.text);
    default:
        return;
    }
}

void EventPump::BeginFrame(float dt, PointerMode mode) {
    // Taking text can bring up an input method or an on-screen keyboard, which a player has no use for.
    if (const bool wanted = mode == PointerMode::Overlay; wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();

    // The back key may close a popup in this very frame, and a finger that came down to scroll it would hit the board.
    const bool goingBack = std::exchange(_back_pressed, false);
    if (_fingers.empty() && !goingBack)
        _gestures.Update(dt, mode);
    else
        _gestures.Stop();
    _touches.DeliverFrame();
}

void EventPump::EndFrame() {
    for (const Key key : std::exchange(_released_keys, {}))
        GetEvents().keyChanged(key, false);
}

void EventPump::CancelTouches() {
    _gestures.Stop();
    _fingers.clear();
    _touches.Cancel();
}

// SDL also reports a finger as a mouse, and may report the mouse as a finger; these echoes are dropped.
void EventPump::_HandleMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    if ((moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID)
        return;
    const Vec2 point = moved ? ToFrame(event.motion.x, event.motion.y) : ToFrame(event.button.x, event.button.y);
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    _gestures.SetPointer(point);

    if (moved) {
        GetEvents().mouseMoved(point);
        _Move(MOUSE, point);
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        _gestures.SetRightButton(pressed);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        pressed ? _Press(MOUSE, point) : _Lift(MOUSE, point);
    }
}

void EventPump::_HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return;
    const Source source{finger.touchId, finger.fingerId};
    const Size window = GetView().getWindowSize() / GetView().getPixelRatio();
    const Vec2 point = GetView().windowToFrame(window.at({finger.x, finger.y}));

    if (event.type == SDL_FINGERDOWN)
        _Press(source, point);
    else if (event.type == SDL_FINGERMOTION)
        _Move(source, point);
    else
        _Lift(source, point);
}

void EventPump::_HandleWheel(const SDL_Event& event, PointerMode mode) {
    const Vec2 notches{event.wheel.preciseX, event.wheel.preciseY};
    if (mode == PointerMode::Overlay)
        GetEvents().wheelTurned(notches);
    else
        _gestures.TurnWheel(notches);
}

void EventPump::_HandleKey(const SDL_Event& event) {
    const auto* entry = std::ranges::find(KEYS, event.key.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    if (entry == std::end(KEYS) || event.key.repeat)
        return;
    if (event.type == SDL_KEYUP) {
        _released_keys.insert(entry->second);
        return;
    }
    _released_keys.erase(entry->second);
    // A back key that the overlay takes for its text field leaves the gestures alone too.
    _back_pressed |= entry->second == Key::Back && !GetEvents().isKeyboardCaptured();
    GetEvents().keyChanged(entry->second, true);
}

void EventPump::_Press(Source source, Vec2 point) {
    // The window system can lose a lift, and a finger that stayed down for ever would block the board.
    if (const auto stale = _fingers.find(source); stale != _fingers.end())
        _Lift(source, stale->second.point);
    // Screens wait off to the side of the frame, where the margins of a wide window must not reach them.
    if (!Rect{{}, GetView().getFrameSize()}.contains(point))
        return;
    _gestures.Stop();
    _fingers[source] = {_touches.Begin(point, TouchKind::Finger), point};
}

void EventPump::_Move(Source source, Vec2 point) {
    const auto found = _fingers.find(source);
    if (found != _fingers.end() && std::exchange(found->second.point, point) != point)
        _touches.Move(found->second.id, point);
}

void EventPump::_Lift(Source source, Vec2 point) {
    _Move(source, point);
    if (const auto lifted = _fingers.extract(source))
        _touches.End(lifted.mapped().id, point);
}

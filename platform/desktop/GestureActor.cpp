#include "platform/desktop/GestureActor.h"

#include "engine/system/Director.h"
#include "engine/system/View.h"

using namespace engine;

namespace {

// A list follows a finger after 0.3 cm, the board two fingers after 0.1 cm.
constexpr float LEAD_IN_CM = 0.4f;
constexpr float FINGER_SPAN_CM = 4;

// The pointer has to stray this far for the next notch to start a gesture of its own.
constexpr float NEW_PLACE_CM = 1;

constexpr float ZOOM_PER_NOTCH = 1.2f;
constexpr float MOST_ZOOM_NOTCHES = 12;
constexpr float SCROLL_PER_NOTCH = 0.12f; // Of the frame's height.
constexpr float FLICK_PER_FRAME = 0.06f;  // Of the frame's width.
constexpr int FLICK_FRAMES = 2;
constexpr float PAGE_TURN_TIME = 0.35f;

constexpr float EASING_RATE = 22;      // Per second.
constexpr float CLOSE_ENOUGH = 0.005f; // Notches.

// Longer than the tenth of a second over which a finger's speed is measured, so that lifting flings nothing.
constexpr float REST_TIME = 0.12f;

/// In frame pixels, as the game measures them.
float Centimeters(float length) {
    constexpr float CM_PER_INCH = 2.54f;
    const View& view = *Director::get().getView();
    return length * view.getDpi() / CM_PER_INCH * view.getDesignToWindow().x_axis.x;
}

} // namespace

void GestureActor::Stop() {
    _Lift();
    _notches = {};
    _right_button_down = false;
}

void GestureActor::Update(float dt, PointerMode mode) {
    _page_pause = std::max(0.0f, _page_pause - dt);
    // Each step has to reach the game in a frame of its own.
    if (!_touches.IsEmpty())
        return;

    if (!_act) {
        _Start(mode);
    } else if (_act->mode != mode) {
        Stop();
    } else if (!_TakeWheel() || !_Advance(dt)) {
        _Lift();
    } else {
        const std::vector<Vec2> before = std::exchange(_fingers, _PlaceFingers());
        for (std::size_t index = 0; _fingers != before && index < _fingers.size(); ++index)
            _touches.Move(_act->ids[index], _fingers[index]);
    }
}

void GestureActor::_Start(PointerMode mode) {
    const Vec2 notches = std::exchange(_notches, {});
    if (mode == PointerMode::Board && _right_button_down) {
        _Begin(Kind::Pan, mode, 0);
    } else if (mode == PointerMode::Board && notches.y != 0) {
        _Begin(Kind::Zoom, mode, notches.y);
    } else if (mode == PointerMode::Scroll && notches.y != 0) {
        _Begin(Kind::Scroll, mode, notches.y);
    } else if (mode == PointerMode::Page && _page_pause == 0) {
        // A trackpad sends slivers of a notch, which add up to a page.
        const float backwards = notches.y - notches.x;
        if (std::abs(backwards) < 1) {
            _notches = notches;
            return;
        }
        _Begin(Kind::Page, mode, backwards);
        _page_pause = PAGE_TURN_TIME;
    }
}

void GestureActor::_Begin(Kind kind, PointerMode mode, float notches) {
    _act = {kind, mode, _pointer, notches};
    _fingers = _PlaceFingers();
    for (const Vec2 finger : _fingers)
        _act->ids.push_back(_touches.Begin(finger, TouchKind::Gesture));
}

/// False when the notches that have come belong to a new gesture. Turning back starts one, because the screen may have
/// stopped following at its limit long before the fingers did.
bool GestureActor::_TakeWheel() {
    const bool followsWheel = _act->kind == Kind::Scroll || _act->kind == Kind::Zoom;
    if (followsWheel && _notches.y != 0) {
        if (_notches.y * _act->target < 0 || (_pointer - _act->origin).length() > Centimeters(NEW_PLACE_CM))
            return false;
        _act->target += _notches.y;
        _act->rested = 0;
    }
    _notches = {};
    return true;
}

/// False when the act is over.
bool GestureActor::_Advance(float dt) {
    Act& act = *_act;
    if (++act.frame == 1)
        return true;
    if (act.kind == Kind::Pan)
        return _right_button_down;
    if (act.kind == Kind::Page)
        return act.frame <= 1 + FLICK_FRAMES;

    if (act.done == act.target) {
        act.rested += dt;
        const bool panIsWaiting = act.kind == Kind::Zoom && _right_button_down;
        return act.rested - dt < REST_TIME && !panIsWaiting;
    }
    act.done = std::lerp(act.target, act.done, std::exp(-EASING_RATE * dt));
    if (std::abs(act.target - act.done) < CLOSE_ENOUGH)
        act.done = act.target;
    return true;
}

void GestureActor::_Lift() {
    if (const std::optional<Act> act = std::exchange(_act, std::nullopt)) {
        for (std::size_t index = 0; index < _fingers.size(); ++index)
            _touches.End(act->ids[index], _fingers[index]);
    }
}

std::vector<Vec2> GestureActor::_PlaceFingers() const {
    const Act& act = *_act;
    const Size frame = Director::get().getView()->getFrameSize();
    const float leadIn = act.frame > 0 ? Centimeters(LEAD_IN_CM) : 0;
    const float span = Centimeters(FINGER_SPAN_CM);
    const auto pair = [](Vec2 center, float distance) {
        return std::vector{center - Vec2{distance / 2, 0}, center + Vec2{distance / 2, 0}};
    };

    switch (act.kind) {
    case Kind::Scroll:
        return {act.origin + Vec2{0, std::copysign(leadIn, act.target) + act.done * SCROLL_PER_NOTCH * frame.height}};
    case Kind::Page: {
        const float flick = static_cast<float>(std::max(0, act.frame - 1)) * FLICK_PER_FRAME * frame.width;
        return {act.origin + Vec2{std::copysign(leadIn + flick, act.target), 0}};
    }
    case Kind::Zoom: {
        const float notches = std::clamp(act.done, -MOST_ZOOM_NOTCHES, MOST_ZOOM_NOTCHES);
        return pair(act.origin, (span + leadIn) * std::pow(ZOOM_PER_NOTCH, notches));
    }
    case Kind::Pan:
        return pair((act.frame > 1 ? _pointer : act.origin) + Vec2{leadIn, 0}, span);
    }
    return {};
}

/*
 * Collects touch, mouse and key events through listeners and turns them into state that is settled
 * once per update. Update rebuilds the gestures from the touches that the dispatcher lists, adds
 * the taps that came and went in between, and then reports the back key. The back flag stays up
 * until PostUpdate, so code that runs between the two can still ask for it. A mutex guards the two
 * lists that the touch listeners share with the update.
 */
#include "framework/ui/knInput.h"

#include "engine/input/EventDispatcher.h"
#include "engine/system/Director.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knUI.h"

using namespace engine;

namespace {

constexpr int KEY_AND_MOUSE_PRIORITY = -1;
constexpr int TOUCH_PRIORITY = -100000;

} // namespace

void knInput::Install() {
    knManager::Install();

    const auto onMouseMove = [this](Vec2 location) {
        // This turns the y axis round: in a safe area 1000 high, a y of 200 becomes 800.
        _mouse_position = {location.x, knGraphics::Get->GetSafeSize().height - location.y};
    };
    // The flag is only ever raised here, so letting go of the key within the same frame does not
    // lose the press.
    const auto onKey = [this](Key key, bool pressed) { _back_pressed |= pressed && key == Key::Back; };
    const EventDispatcher::TouchListener onTouch{.began = std::bind_front(&knInput::_OnTouchBegan, this),
                                                 .ended = std::bind_front(&knInput::_OnTouchEnded, this)};

    EventDispatcher& events = Director::get().getEvents();
    _subscriptions = {events.addMouseMoveListener(onMouseMove, KEY_AND_MOUSE_PRIORITY),
                      events.addKeyListener(onKey, KEY_AND_MOUSE_PRIORITY),
                      events.addTouchListener(onTouch, TOUCH_PRIORITY)};
}

void knInput::Update(float dt) {
    _UpdateTouches(dt);
    if (_back_pressed)
        knUI::UICallback(knUI::BACK_MESSAGE, knUIType::Back);
}

void knInput::PostUpdate(float) {
    _back_pressed = false;
}

const knGesture* knInput::FindGesture(int id) const {
    const auto found = std::ranges::find(_gestures, id, &knGesture::GetId);
    return found != _gestures.end() ? &*found : nullptr;
}

void knInput::_OnTouchBegan(const Touch& touch) {
    const std::lock_guard lock(_touches_mutex);
    _began_ids.push_back(touch.id);
}

void knInput::_OnTouchEnded(const Touch& touch) {
    const std::lock_guard lock(_touches_mutex);
    // A touch that began before the last update is left out, since it has its gesture already and
    // ends by dropping out of the dispatcher's list.
    if (!touch.captured && std::ranges::count(_began_ids, touch.id) > 0)
        _quick_taps.push_back(touch);
}

std::vector<Touch> knInput::_TakeQuickTaps() {
    const std::lock_guard lock(_touches_mutex);
    _began_ids.clear();
    return std::exchange(_quick_taps, {});
}

void knInput::_UpdateTouches(float dt) {
    // Ended gestures go before any id is looked up, so a finger that reuses an id starts a fresh
    // track.
    std::erase_if(_gestures, [](const knGesture& gesture) { return gesture.IsEnded(); });
    for (knGesture& gesture : _gestures)
        gesture._new = false;

    const std::vector<Touch> touches = Director::get().getEvents().getTouches();
    for (const Touch& touch : touches) {
        const auto known = std::ranges::find(_gestures, touch.id, &knGesture::GetId);
        knGesture& gesture = known != _gestures.end() ? *known : _gestures.emplace_back(touch.id);
        gesture.AddPosition(touch.location, dt);
    }
    for (const Touch& tap : _TakeQuickTaps())
        _gestures.emplace_back(tap.id).AddPosition(tap.location, dt);

    // A quick tap is not among `touches`, so it ends in the very update that adds it.
    for (knGesture& gesture : _gestures)
        gesture._ended = std::ranges::count(touches, gesture.GetId(), &Touch::id) == 0;
}

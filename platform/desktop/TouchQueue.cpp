/*
 * Keeps touch events in one queue and delivers, each frame, the run from its front in which no
 * event conflicts with one already delivered in that frame. The first that has to wait ends the
 * run, so later events do not overtake it.
 */
#include "platform/desktop/TouchQueue.h"

#include "engine/input/EventDispatcher.h"
#include "engine/system/Director.h"

using namespace engine;

int TouchQueue::Begin(Vec2 point, TouchKind kind) {
    _events.push_back({Phase::Begin, ++_last_id, point, kind});
    return _last_id;
}

void TouchQueue::DeliverFrame() {
    std::vector<Event> delivered;
    while (!_events.empty()) {
        const Event event = _events.front();
        if (std::ranges::any_of(delivered, [&](const Event& earlier) { return _NeedsLaterFrame(event, earlier); }))
            return;
        // The event is a copy and leaves the queue before it is delivered, so a listener that
        // queues or cancels touches finds the queue in order.
        _events.pop_front();
        delivered.push_back(event);
        _Deliver(event);
    }
}

void TouchQueue::Cancel() {
    _events.clear();
    Director::get().getEvents().cancelTouches();
}

// Begin 1, End 1, Begin 2, End 2 take four frames, as no neighbours among them may share one.
// Several moves of one touch may share a frame, but its End waits for the frame after the last of
// them.
bool TouchQueue::_NeedsLaterFrame(const Event& event, const Event& earlier) {
    if (event.phase == Phase::Begin)
        return earlier.phase == Phase::End;
    return event.id == earlier.id && (earlier.phase == Phase::Begin || event.phase == Phase::End);
}

void TouchQueue::_Deliver(const Event& event) {
    EventDispatcher& events = Director::get().getEvents();
    switch (event.phase) {
    case Phase::Begin:
        return events.touchBegan(event.id, event.point, event.kind);
    case Phase::Move:
        return events.touchMoved(event.id, event.point);
    case Phase::End:
        return events.touchEnded(event.id, event.point);
    }
}

#include "game/play/Input.h"

#include "framework/ui/knGraphics.h"
#include "framework/ui/knInput.h"

#include <vector>

using namespace engine;

namespace {

// Two fingers are never quite still; zooming and panning each begin only beyond this.
constexpr float PINCH_SLACK_CM = 0.1f;

bool IsBeyondSlack(float pixels) {
    return knGraphics::PixelsToCentimeters(std::abs(pixels)) > PINCH_SLACK_CM;
}

} // namespace

void Input::SetMappings(CellMapping cellAt, NumberMapping numberAt) {
    _cell_at = std::move(cellAt);
    _number_at = std::move(numberAt);
}

void Input::Layout(const Rect& pinchArea, const Rect& cellArea) {
    _pinch.SetStartArea(pinchArea);
    _cell_area = cellArea;
}

void Input::Update(float) {
    const bool onBoard = knButtonLayerSelector::Get->GetCurrentLayer() == knButtonLayerSelector::BASE_LAYER;

    // A finger that has lifted is still listed in the next frame, in which another may already have come down. That
    // one is the next touch, not a second finger: it neither cancels the drag before it nor goes unheard.
    const knGesture* own = nullptr;
    std::vector<const knGesture*> others;
    for (int index = 0; index < knInput::Get->GetGestureCount(); ++index) {
        const knGesture& finger = knInput::Get->GetGesture(index);
        if (_drag.active && finger.GetId() == _finger_id)
            own = &finger;
        else if (!finger.IsEnded() || finger.IsNew())
            others.push_back(&finger);
    }
    const bool ownIsDown = own && !own->IsEnded();

    _number.reset();
    _drag.began = false;
    _drag.ended = false;
    _drag.cancelled = false;
    if (_drag.active) {
        if (own && onBoard && others.empty())
            _FollowFinger(*own);
        _drag.cancelled = ownIsDown && !others.empty();
        _drag.ended = !own || !onBoard || !others.empty();
        _drag.active = !_drag.ended;
    }

    if (!_drag.active && !ownIsDown && onBoard && others.size() == 1 && others.front()->IsNew()) {
        _TouchDown(*others.front());
        if (_drag.active)
            _FollowFinger(*others.front());
    }
    _UpdatePinch();
}

void Input::_TouchDown(const knGesture& finger) {
    const Vec2 point = finger.GetFirstPosition();
    const Coords cell = _PixelToCell(point);
    if (cell == Coords::Invalid) {
        _number = _PixelToRC(point);
        return;
    }
    _drag.start = _drag.current = cell;
    _drag.moved = false;
    _drag.active = _drag.began = true;
    _finger_id = finger.GetId();
}

void Input::_FollowFinger(const knGesture& finger) {
    const Vec2 first = finger.GetFirstPosition();
    const Vec2 last = finger.GetLastPosition();
    const bool vertical = std::abs(last.x - first.x) < std::abs(last.y - first.y);
    const Coords cell = _PixelToCell(vertical ? Vec2{first.x, last.y} : Vec2{last.x, first.y});
    if (cell != Coords::Invalid)
        _drag.current = cell;
    _drag.moved |= _drag.current != _drag.start;
    _drag.finger = last;
}

void Input::_UpdatePinch() {
    _pinch.Update();
    // One pinch can follow another without an idle frame between them.
    if (_pinch.IsIdle() || _pinch.GetState() == knPinchState::Started) {
        _zoom_start_distance.reset();
        _pan_start_center.reset();
        return;
    }

    // Both count from where the slack ran out, so the board does not jump.
    if (!IsZooming() && IsBeyondSlack(_pinch.GetDistance() - _pinch.GetStartDistance()))
        _zoom_start_distance = _pinch.GetDistance() > 0 ? _pinch.GetDistance() : 1;
    if (!IsPanning() && IsBeyondSlack((_pinch.GetCenter() - _pinch.GetStartCenter()).length()))
        _pan_start_center = _pinch.GetCenter();
}

float Input::GetZoom() const {
    if (!_zoom_start_distance) {
        knLog::Error("zoom must be active if you call this");
        return 1;
    }
    return _pinch.GetDistance() / *_zoom_start_distance;
}

Coords Input::_PixelToCell(Vec2 point) const {
    return _cell_at && _cell_area.contains(point) ? _cell_at(point) : Coords::Invalid;
}

std::optional<Input::Number> Input::_PixelToRC(Vec2 point) const {
    return _number_at && _cell_area.contains(point) ? _number_at(point) : std::nullopt;
}

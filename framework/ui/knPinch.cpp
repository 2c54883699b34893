#include "framework/ui/knPinch.h"

#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knInput.h"

using namespace engine;

void knPinch::Update() {
    if (_state == knPinchState::Ended)
        _state = knPinchState::Idle;

    // A finger that is still listed for the frame after its lift and one that has just come down were never on the
    // screen together, so they are no pair.
    const knInput& input = *knInput::Get;
    const bool pair = input.GetGestureCount() == 2 &&
                      !(input.GetGesture(0).IsEnded() && !input.GetGesture(0).IsNew() && input.GetGesture(1).IsNew());
    if (!pair || _input_layer != knButtonLayerSelector::Get->GetCurrentLayer()) {
        if (!IsIdle())
            _state = knPinchState::Ended;
        return;
    }

    // A pair of fingers that lands in the frame after the last pair has lifted is a pinch of its own.
    if (input.GetGesture(1).IsNew())
        _state = knPinchState::Idle;

    const Vec2 a = input.GetGesture(0).GetLastPosition();
    const Vec2 b = input.GetGesture(1).GetLastPosition();
    const Vec2 center = (a + b) / 2;
    if (IsIdle() && !_start_area.contains(knGraphics::Get->ScreenToViewport(center)))
        return;

    _center = center;
    _distance = (b - a).length();
    if (IsIdle()) {
        _state = knPinchState::Started;
        _start_center = _center;
        _start_distance = _distance;
    } else {
        _state = knPinchState::Moving;
    }
}

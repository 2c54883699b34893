/*
 * Keeps a scrolled node moving after its release: the speed at that moment decays frame by frame
 * until it falls below a threshold. The base class calls _LaunchSwipable once when the finger
 * goes, and a true result sets the Launched state, in which Update runs the fling. Vertical
 * content found beyond _min or _max gets a timed move back to the limit it has passed.
 */
#include "framework/ui/knSwipe.h"

#include "framework/ui/knGesture.h"
#include "framework/ui/knGraphics.h"

using namespace engine;

namespace {

/// The share of its speed that a fling loses in a second, were it to lose it evenly.
constexpr float DAMPING = 5;
constexpr float DAMPING_OUT_OF_BOUNDS = 5 * DAMPING;
constexpr float MIN_SPEED_CM = 1;
constexpr float SPRING_BACK_TIME = 0.4f;

} // namespace

void knSwipe::Init(const Rect& rect, Node* node, Vec2 a, Vec2 b, bool inertia, int inputLayer) {
    Init(rect, node, inputLayer);
    _launch_speed = 0;
    _inertia = inertia;
    // The limits come first, since EnsureSwipableIsInBounds clamps the node to them.
    SetMaxSwipablePositions(a, b);
    EnsureSwipableIsInBounds();
}

void knSwipe::SetMaxSwipablePositions(Vec2 a, Vec2 b) {
    if (a == Vec2{} && b == Vec2{}) {
        _SetDirection(knSwipeDir::Both);
        return;
    }
    _CheckMinMax(a, b);
    if (a.x == b.x)
        _SetDirection(knSwipeDir::Vertical);
    else
        _SetDirection(a.y == b.y ? knSwipeDir::Horizontal : knSwipeDir::Both);
}

void knSwipe::_CheckMinMax(Vec2 a, Vec2 b) {
    _min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    _max = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

void knSwipe::Update(float dt) {
    knSwipeBase::Update(dt);
    // Taking hold of the content mid-fling changes the state but not _launch_speed, so the state
    // test is what ends the fling.
    if (GetState() == knSwipeState::Launched && GetSwipable() && _launch_speed != 0)
        _Fling(dt);
}

void knSwipe::_Fling(float dt) {
    const bool vertical = GetDirection() == knSwipeDir::Vertical;
    const float damping = vertical && _IsOutOfVerticalBounds() ? DAMPING_OUT_OF_BOUNDS : DAMPING;
    // At 0.02 s a frame this keeps 1 - 0.02 * 5 = 0.9 of the speed inside the limits and 0.5
    // beyond them. Without the clamp, a frame longer than 1 / 5 s would reverse the speed.
    _launch_speed *= std::clamp(1 - dt * damping, 0.0f, 1.0f);

    const float distance = _launch_speed * dt;
    if (GetDirection() != knSwipeDir::Both)
        SetSwipablePosition(GetSwipablePosition() + (vertical ? Vec2{0, distance} : Vec2{distance, 0}));

    if (std::abs(_launch_speed) >= knGraphics::CentimetersToPixels(MIN_SPEED_CM))
        return;
    _launch_speed = 0;
    if (!_RunActionIfOutOfBounds())
        _SetState(knSwipeState::Off);
}

bool knSwipe::_LaunchSwipable(const knGesture& gesture) {
    _launch_speed = 0;
    if (!GetSwipable())
        SetSwipablePosition({});
    else if (!_RunActionIfOutOfBounds() && _inertia)
        _launch_speed = GetDirection() == knSwipeDir::Horizontal ? gesture.GetVelocity().x : gesture.GetVelocity().y;
    return _launch_speed != 0;
}

void knSwipe::_StopLaunch() {
    _StopMoveAction();
    _launch_speed = 0;
    _SetState(knSwipeState::Off);
}

bool knSwipe::_IsOutOfVerticalBounds() const {
    const float y = GetSwipablePosition().y;
    return y < _min.y || y > _max.y;
}

bool knSwipe::_RunActionIfOutOfBounds() {
    if (GetDirection() != knSwipeDir::Vertical) {
        knLog::Error("not supported");
        return false;
    }
    if (!_IsOutOfVerticalBounds())
        return false;
    const Vec2 position = GetSwipablePosition();
    // With _min.y 0 and _max.y 300, a position of 340 goes to 300 and one of -20 goes to 0, while
    // x stays.
    _RunMoveAction({position.x, position.y < _min.y ? _min.y : _max.y}, SPRING_BACK_TIME);
    return true;
}

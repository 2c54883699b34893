/*
 * Turns a finger's drag into the position of a node, one Update at a time. While it holds no
 * gesture, Update watches for one that travels far enough; from then on _Follow places the node at
 * _drag_start plus the finger's distance, until the gesture ends and the subclass decides in
 * _LaunchSwipable whether movement goes on. _moving marks a timed move and is set only while _node
 * is, which lets the code that tests it use _node unchecked.
 */
#include "framework/ui/knSwipeBase.h"

#include "engine/actions/Actions.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knInput.h"
#include "framework/ui/knSwipes.h"
#include "framework/ui/knTween.h"

#include <array>

using namespace engine;

namespace {

/// How much of the finger's travel beyond a limit the content follows.
constexpr float RUBBER_BAND = 0.3f;

/// Unlike std::clamp, this takes limits that cross, as those of a pager without pages do.
float Limited(float value, float min, float max) {
    // With min 0 and max -100, a value of -10 gives 0 and a value of 10 gives -100, whereas
    // std::clamp has undefined behaviour for such limits.
    return value < min ? min : std::min(value, max);
}

float RubberBanded(float value, float min, float max) {
    // With limits 0 and 100, a value of 120 gives 100 + 0.3 * 20 = 106; inside the limits the
    // second term is zero.
    const float limited = Limited(value, min, max);
    return limited + RUBBER_BAND * (value - limited);
}

} // namespace

knSwipeBase::knSwipeBase() {
    knSwipes::Get->Add(this);
}

knSwipeBase::~knSwipeBase() {
    _StopMoveAction();
    if (knSwipes::Get)
        knSwipes::Get->Remove(this);
}

void knSwipeBase::Init(const Rect& rect, Node* node, int inputLayer) {
    // The move is stopped while _node is still the old node; after the assignment below, the stop
    // would go to the new one.
    _StopMoveAction();
    Reset();
    _node = node;
    _rect = rect;
    _input_layer = inputLayer;
    _wait_for_release = true;
}

void knSwipeBase::Reset() {
    _gesture_id.reset();
    _state = knSwipeState::Off;
}

void knSwipeBase::Disable() {
    _StopLaunch();
    _state = knSwipeState::Disabled;
    _gesture_id.reset();
    // Cleared along with the node, because _StopMoveAction and _NoticeEndOfMove use _node whenever
    // _moving is set.
    _moving = false;
    _node = nullptr;
}

const char* knSwipeBase::_StateToStr(knSwipeState state) {
    // In the order of the knSwipeState numbers, which serve as indices.
    constexpr std::array NAMES{"just_active", "active", "launched", "off", "disabled"};
    const auto index = static_cast<std::size_t>(state);
    return index < NAMES.size() ? NAMES[index] : "unknown";
}

Vec2 knSwipeBase::GetSwipablePosition() const {
    return _node ? _node->getPosition() : _kept_position;
}

void knSwipeBase::SetSwipablePosition(Vec2 position) {
    if (_node)
        _node->setPosition(position);
    else
        _kept_position = position;
}

void knSwipeBase::EnsureSwipableIsInBounds() {
    if (!_node)
        return;
    if (_direction != knSwipeDir::Vertical)
        _node->setPositionX(Limited(_node->getPosition().x, _GetMinX(), _GetMaxX()));
    if (_direction != knSwipeDir::Horizontal)
        _node->setPositionY(Limited(_node->getPosition().y, _GetMinY(), _GetMaxY()));
}

bool knSwipeBase::IsAnySwipeActionRunning() const {
    return _node && _node->hasActions();
}

void knSwipeBase::Update(float) {
    if (_state == knSwipeState::Disabled)
        return;
    if (_state == knSwipeState::JustActive)
        _state = knSwipeState::Active;
    _NoticeEndOfMove();

    const bool onLayer = _input_layer == ANY_LAYER || _input_layer == knButtonLayerSelector::Get->GetCurrentLayer();
    if (!_gesture_id && onLayer)
        _WatchForDrag();
    if (!_gesture_id)
        return;

    const knGesture* gesture = knInput::Get->FindGesture(*_gesture_id);
    // Leaving the input layer counts as a release, so the subclass still gets its launch; a
    // gesture that can no longer be found leads straight to Off.
    if (gesture && !gesture->IsEnded() && onLayer) {
        _Follow(*gesture);
        return;
    }
    _gesture_id.reset();
    _state = gesture && _LaunchSwipable(*gesture) ? knSwipeState::Launched : knSwipeState::Off;
}

void knSwipeBase::_WatchForDrag() {
    // A finger that was down at Init keeps the flag set until an update that finds no gestures at
    // all.
    if (knInput::Get->GetGestureCount() == 0)
        _wait_for_release = false;
    else if (!_wait_for_release)
        _CheckForEnablingGesture();
}

void knSwipeBase::_CheckForEnablingGesture() {
    const knGesture& gesture = knInput::Get->GetGesture(0);
    if (!_rect.contains(knGraphics::Get->ScreenToViewport(gesture.GetFirstPosition())) ||
        knGraphics::PixelsToCentimeters(_GetTravel(gesture)) <= SWIPE_DETECTION_DISTANCE_CM)
        return;

    _StopMoveAction();
    _state = knSwipeState::JustActive;
    _gesture_id = gesture.GetId();

    // What the finger has travelled so far is taken off, so that the content does not jump.
    _drag_start = GetSwipablePosition();
    // A node at y 50 whose finger has moved 12 starts from 38, and _Follow then puts it at 38 + 12
    // = 50. The locked axis is not reduced, as _Follow takes it from _drag_start unchanged.
    if (_direction != knSwipeDir::Vertical)
        _drag_start.x -= gesture.GetDistance().x;
    if (_direction != knSwipeDir::Horizontal)
        _drag_start.y -= gesture.GetDistance().y;
}

// Gives 0 unless the movement along the scroller's axis is the larger one, so a finger that moves
// mainly the other way does not pass the detection distance.
float knSwipeBase::_GetTravel(const knGesture& gesture) const {
    const float across = std::abs(gesture.GetLargestHorizontalDisplacement());
    const float upright = std::abs(gesture.GetLargestVerticalDisplacement());
    if (_direction == knSwipeDir::Horizontal)
        return across > upright ? across : 0;
    if (_direction == knSwipeDir::Vertical)
        return upright > across ? upright : 0;
    return gesture.GetLargestDisplacement().length();
}

void knSwipeBase::_Follow(const knGesture& gesture) {
    Vec2 position = _drag_start + gesture.GetDistance();
    if (_direction == knSwipeDir::Horizontal)
        position = {RubberBanded(position.x, _GetMinX(), _GetMaxX()), _drag_start.y};
    else if (_direction == knSwipeDir::Vertical)
        position = {_drag_start.x, RubberBanded(position.y, _GetMinY(), _GetMaxY())};
    SetSwipablePosition(position);
}

void knSwipeBase::_RunMoveAction(Vec2 target, float duration) {
    if (!_node)
        return;
    // Stopping by tag leaves the node's other actions running.
    _node->stopActionsByTag(MOVE_ACTION_TAG);
    TimedAction* move = knTween::Tween(actions::moveTo(duration, target), knTweenType::QuarticOut);
    _node->runAction(actions::tagged(move, MOVE_ACTION_TAG));
    _moving = true;
}

void knSwipeBase::_StopMoveAction() {
    if (std::exchange(_moving, false))
        _node->stopActionsByTag(MOVE_ACTION_TAG);
}

void knSwipeBase::_NoticeEndOfMove() {
    // Looking, rather than being called by the action, also catches a move that a new layout has stopped.
    if (!_moving || _node->getActionByTag(MOVE_ACTION_TAG))
        return;
    _moving = false;
    if (_state == knSwipeState::Launched)
        _state = knSwipeState::Off;
}

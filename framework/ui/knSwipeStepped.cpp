/*
 * Keeps pages at _start + _step * index with a _step that is not negative, so that the limits come
 * out in order when there are pages and a drag to the right leads to a higher index. A release
 * picks the target page in _LaunchSwipable, and _Animate starts the glide and records the target
 * at once, so GetCurrentPage already names it while the content is still moving.
 */
#include "framework/ui/knSwipeStepped.h"

#include "framework/ui/knGesture.h"
#include "framework/ui/knGraphics.h"

#include <imgui.h>

using namespace engine;

namespace {

constexpr float MOVE_TIME = 0.3f;
/// A release turns the page after this share of a step, or at more than this many screens a second.
constexpr float TURNING_DISTANCE = 0.3f;
constexpr float TURNING_SPEED = 0.2f;

} // namespace

void knSwipeStepped::Init(const Rect& rect, Node* node, int pageCount, float start, float step, int currentPage,
                          knSwipeDir direction, int inputLayer) {
    Init(rect, node, inputLayer);
    _page_count = pageCount;
    _reversed = step < 0;
    // Five pages from start 0 with step -100 and current page 1 give _start -400, _step 100 and
    // _current_step 3, which is position -400 + 300 = -100, the caller's 0 + 1 * -100.
    _start = _reversed ? start + step * static_cast<float>(pageCount - 1) : start;
    _step = std::abs(step);
    _current_step = _reversed ? pageCount - 1 - currentPage : currentPage;

    if (direction != knSwipeDir::Horizontal)
        knLog::Error("unsupported direction");
    // Must precede the line below, since the direction selects the coordinate that the step fills.
    _SetDirection(direction);
    SetSwipablePosition(_ComputePositionFromStep(_current_step));
}

void knSwipeStepped::SetCurrentStep(int step) {
    if (step != _current_step)
        _Animate(step);
}

void knSwipeStepped::_Animate(int step) {
    _RunMoveAction(_ComputePositionFromStep(step), MOVE_TIME);
    _current_step = step;
}

Vec2 knSwipeStepped::_ComputePositionFromStep(int step) const {
    Vec2 position = GetSwipablePosition();
    (GetDirection() == knSwipeDir::Horizontal ? position.x : position.y) = _start + _step * static_cast<float>(step);
    return position;
}

float knSwipeStepped::GetCurrentStepAsFloat() const {
    return GetSwipable() && _step != 0 ? (GetSwipablePosition().x - _start) / _step : 0;
}

bool knSwipeStepped::_LaunchSwipable(const knGesture& gesture) {
    const Vec2 distance = gesture.GetDistance();
    const Vec2 velocity = gesture.GetVelocity();
    const Size screen = knGraphics::Get->GetSafeSize();
    const float speed =
        GetDirection() == knSwipeDir::Horizontal ? velocity.x / screen.width : velocity.y / screen.height;

    int step = _current_step;
    // With a step of 100, a drag of 30 is enough. The lower bound is applied last: without pages
    // the inner minimum is -1 and the result is still 0.
    if (distance.length() >= TURNING_DISTANCE * _step || std::abs(speed) > TURNING_SPEED)
        step = std::max(0, std::min(distance.x > 0 ? step + 1 : step - 1, _page_count - 1));
    // Runs even when the step is unchanged, to bring the dragged content back onto its page;
    // SetCurrentStep would skip that.
    _Animate(step);
    return true;
}

void knSwipeStepped::ImGui() {
    ImGui::Text("   Step: %d", _current_step);
    ImGui::Text("   StepAsFloat: %.2f", GetCurrentStepAsFloat());
}

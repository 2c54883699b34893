/*
 * Builds the track of a finger from a position and a time step per update, and measures it.
 * AddPosition keeps the largest displacements current as the track grows, so reading them costs no
 * walk. GetVelocity instead walks back from the newest sample at each call.
 */
#include "framework/ui/knGesture.h"

#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knGraphics.h"

using namespace engine;

namespace {

/// The velocity is taken over the end of the track, back to whichever of these is reached first.
constexpr float VELOCITY_DISTANCE_CM = 1;
constexpr float VELOCITY_TIME = 0.1f;

float LargerInMagnitude(float kept, float candidate) {
    return std::abs(candidate) > std::abs(kept) ? candidate : kept;
}

} // namespace

knGesture::knGesture(int id) : _id(id), _input_layer(knButtonLayerSelector::Get->GetCurrentLayer()) {}

void knGesture::AddPosition(Vec2 position, float dt) {
    _total_time += dt;
    // A resting finger lengthens its last sample instead of adding another, so the track grows
    // only with movement.
    if (!_samples.empty() && _samples.back().position == position) {
        _samples.back().time += dt;
        return;
    }
    _samples.push_back({position, dt});
    if (_new)
        return;

    const Vec2 displacement = GetDistance();
    if (displacement.lengthSquared() > _largest_displacement.lengthSquared())
        _largest_displacement = displacement;
    // The sign survives the comparison: a kept -30 stands against a candidate of 20 and gives way
    // to 35.
    _largest_per_axis = {LargerInMagnitude(_largest_per_axis.x, displacement.x),
                         LargerInMagnitude(_largest_per_axis.y, displacement.y)};
}

Vec2 knGesture::GetDistance() const {
    return _samples.empty() ? Vec2{} : GetLastPosition() - GetFirstPosition();
}

Vec2 knGesture::GetVelocity() const {
    if (_samples.size() < 2)
        return {};
    const float reach = knGraphics::CentimetersToPixels(VELOCITY_DISTANCE_CM);
    // The newest stay counts in full, so a pause slows the result: 20 pixels after a stay of 0.05
    // s, then 0.2 s of rest, give 20 / 0.25 = 80 pixels per second.
    float time = _samples.back().time;
    Vec2 distance;
    for (auto sample = std::next(_samples.rbegin()); sample != _samples.rend(); ++sample) {
        time += sample->time;
        distance = GetLastPosition() - sample->position;
        if (distance.lengthSquared() >= reach * reach || time > VELOCITY_TIME)
            break;
    }
    return time > 0 ? distance / time : Vec2{};
}

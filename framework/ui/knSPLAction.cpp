/*
 * Sets a node's rotation, scale, visibility and position from keyframe tracks. actionWithFile
 * finds the tracks by name, the constructor takes its duration from them, and update turns
 * progress into a time at which it samples them. An empty track leaves its property alone, except
 * that the scale is set at every update.
 */
#include "framework/ui/knSPLAction.h"

#include "engine/scene/Node.h"
#include "framework/core/knLog.h"
#include "framework/ui/knSPLData.h"
#include "framework/ui/knSPLDataList.h"

using namespace engine;

namespace {

constexpr float VISIBLE_FROM = 0.5f;

} // namespace

// The data is held by plain pointer, so it must outlive the action.
knSPLAction::knSPLAction(const knSPLData* data, bool reverse, Vec2 positionScale, float sizeScale)
    : TimedAction(data ? data->GetDuration() : 0), _data(data), _reverse(reverse), _position_scale(positionScale),
      _size_scale(sizeScale) {}

knSPLAction* knSPLAction::actionWithFile(const std::string& name, bool reverse, float positionScaleX,
                                         float positionScaleY, float sizeScale) {
    const knSPLData* data = knSPLDataList::Get(name);
    if (!data)
        knLog::Error("could not find spl prefix (%s)", name.c_str());
    return make<knSPLAction>(data, reverse, Vec2{positionScaleX, positionScaleY}, sizeScale);
}

void knSPLAction::update(float progress) {
    if (!_data || !getTarget())
        return;
    Node& node = *getTarget();
    const knSPLData::Tracks& tracks = _data->GetTracks();
    // Played in reverse, a progress of 0.25 in a 2 second set reads the tracks at 1.5 s.
    const float time = (_reverse ? 1 - progress : progress) * getDuration();
    const auto valueOr = [time](const knSPLData::Track& track, float fallback) {
        return track.empty() ? fallback : knSPLData::_Get(track, time);
    };

    // The tracks count angles anticlockwise.
    if (!tracks.angle.empty())
        node.setRotation(-knSPLData::_Get(tracks.angle, time));
    // A track for either axis displaces the common size track, and the axis without one counts as
    // 1 before `_size_scale`.
    if (tracks.size_x.empty() && tracks.size_y.empty())
        node.setScale(valueOr(tracks.size, 1) * _size_scale);
    else
        node.setScale(valueOr(tracks.size_x, 1) * _size_scale, valueOr(tracks.size_y, 1) * _size_scale);
    if (!tracks.opacity.empty())
        knLog::Error("not supported");
    if (!tracks.visibility.empty())
        node.setVisible(knSPLData::_Get(tracks.visibility, time) >= VISIBLE_FROM);
    // One position track is enough to set both coordinates; the other then comes from CENTER,
    // multiplied by the position scale too.
    if (!tracks.x.empty() || !tracks.y.empty())
        node.setPosition(
            {valueOr(tracks.x, CENTER.x) * _position_scale.x, valueOr(tracks.y, CENTER.y) * _position_scale.y});
}

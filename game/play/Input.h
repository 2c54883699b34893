#pragma once

#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knPinch.h"
#include "game/model/Coords.h"
#include "game/model/LineKind.h"

#include <functional>
#include <optional>

class knGesture;

/// Reads the fingers on the play screen as its three gestures: a drag of one finger over cells, a touch on a row's or
/// column's number, and a pinch that zooms and pans. It only reports; `GMGame` acts on the reports in the same frame.
class Input {
public:
    struct Number {
        LineKind kind;
        int index;
    };

    struct Drag {
        bool active = false;
        // These three hold for one frame. A drag can end in the very frame in which the next one begins.
        bool began = false;
        bool ended = false;
        bool cancelled = false; ///< It ended because a second finger came down.

        Coords start;
        Coords current;
        bool moved = false; ///< It has left its first cell at some time.
        engine::Vec2 finger;
    };

    /// Both take a point of the screen; the first answers `Coords::Invalid` where there is no cell.
    using CellMapping = std::function<Coords(engine::Vec2)>;
    using NumberMapping = std::function<std::optional<Number>(engine::Vec2)>;

    void SetMappings(CellMapping cellAt, NumberMapping numberAt);

    /// Where a pinch may start, in viewport units, and where cells and numbers can be touched, in screen units.
    void Layout(const engine::Rect& pinchArea, const engine::Rect& cellArea);

    /// Drops the drag without ending it.
    void Reset() { _drag.active = false; }

    void Update(float dt);

    const Drag& GetDrag() const { return _drag; }

    /// The number that a finger came down on in this frame.
    std::optional<Number> GetTouchedNumber() const { return _number; }

    bool IsZooming() const { return _zoom_start_distance.has_value(); }
    bool IsPanning() const { return _pan_start_center.has_value(); }

    /// The factor, and the way that the fingers have come, since each began.
    float GetZoom() const;
    engine::Vec2 GetSwipePosition() const { return _pinch.GetCenter() - _pan_start_center.value_or(engine::Vec2{}); }
    engine::Vec2 GetZoomCenter() const { return _pinch.GetCenter(); }

private:
    Coords _PixelToCell(engine::Vec2 point) const;
    std::optional<Number> _PixelToRC(engine::Vec2 point) const;
    void _TouchDown(const knGesture& finger);
    void _FollowFinger(const knGesture& finger);
    void _UpdatePinch();

    CellMapping _cell_at;
    NumberMapping _number_at;
    knPinch _pinch{knButtonLayerSelector::BASE_LAYER};
    engine::Rect _cell_area;
    Drag _drag;
    int _finger_id = 0;
    std::optional<Number> _number;
    std::optional<engine::Vec2> _pan_start_center;
    std::optional<float> _zoom_start_distance;
};

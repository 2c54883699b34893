#pragma once

#include "engine/system/Geometry.h"

/// Started and Ended last for one update each.
enum class knPinchState { Started = 0, Moving = 1, Ended = 2, Idle = 3 };

/// Follows a pinch of exactly two fingers on one input layer. The zoom is the distance over the start distance, and
/// the pan is the centre less the start centre, all in screen units.
class knPinch {
public:
    explicit knPinch(int inputLayer) : _input_layer(inputLayer) {}

    /// Its owner calls this once a frame, after knInput's update.
    void Update();

    /// In viewport units. A pinch starts only with its centre in here, and may then go anywhere.
    void SetStartArea(const engine::Rect& area) { _start_area = area; }
    const engine::Rect& GetStartArea() const { return _start_area; }

    knPinchState GetState() const { return _state; }
    bool IsIdle() const { return _state == knPinchState::Idle; }
    engine::Vec2 GetStartCenter() const { return _start_center; }
    engine::Vec2 GetCenter() const { return _center; }
    float GetStartDistance() const { return _start_distance; }
    float GetDistance() const { return _distance; }

private:
    engine::Rect _start_area{{0, 0}, {1, 1}};
    engine::Vec2 _start_center;
    engine::Vec2 _center;
    float _start_distance = 0;
    float _distance = 0;
    knPinchState _state = knPinchState::Idle;
    int _input_layer;
};

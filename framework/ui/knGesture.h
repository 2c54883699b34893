#pragma once

#include "engine/system/Geometry.h"

#include <vector>

/// The track of one finger, in screen units. Those that knInput hands out have at least one sample.
class knGesture {
public:
    struct Sample {
        engine::Vec2 position;
        float time; ///< How long the finger stayed there, in seconds.
    };

    explicit knGesture(int id);

    void AddPosition(engine::Vec2 position, float dt);

    int GetId() const { return _id; }
    /// Each holds for one update; a tap shorter than a frame is both at once.
    bool IsNew() const { return _new; }
    bool IsEnded() const { return _ended; }
    /// The layer that was current when the finger came down.
    int GetInputLayer() const { return _input_layer; }
    float GetTotalTime() const { return _total_time; }

    const std::vector<Sample>& GetSamples() const { return _samples; }
    engine::Vec2 GetFirstPosition() const { return _samples.front().position; }
    engine::Vec2 GetLastPosition() const { return _samples.back().position; }
    /// From the first position to the last.
    engine::Vec2 GetDistance() const;
    /// In pixels per second, over the last centimetre or the last tenth of a second.
    engine::Vec2 GetVelocity() const;

    /// The furthest that the finger has been from its first position: in any direction, and along each axis, signed.
    engine::Vec2 GetLargestDisplacement() const { return _largest_displacement; }
    float GetLargestHorizontalDisplacement() const { return _largest_per_axis.x; }
    float GetLargestVerticalDisplacement() const { return _largest_per_axis.y; }

private:
    friend class knInput;

    int _id;
    int _input_layer;
    float _total_time = 0;
    bool _new = true;
    bool _ended = false;
    std::vector<Sample> _samples;
    engine::Vec2 _largest_displacement;
    engine::Vec2 _largest_per_axis;
};

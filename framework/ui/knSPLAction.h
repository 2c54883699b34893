#pragma once

#include "engine/actions/Action.h"
#include "engine/system/Geometry.h"

#include <string>

class knSPLData;

/// Plays a set of keyframe tracks on a node, with its positions and sizes multiplied by the given scales.
class knSPLAction : public engine::TimedAction {
public:
    knSPLAction(const knSPLData* data, bool reverse, engine::Vec2 positionScale, float sizeScale);

    /// `name` is that of a set in knSPLDataList; an unknown one is reported and gives an action that does nothing.
    static knSPLAction* actionWithFile(const std::string& name, bool reverse, float positionScaleX,
                                       float positionScaleY, float sizeScale);

    void update(float progress) override;

private:
    const knSPLData* _data;
    bool _reverse;
    engine::Vec2 _position_scale;
    float _size_scale;
};

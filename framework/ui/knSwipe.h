#pragma once

#include "framework/ui/knSwipeBase.h"

/// A free scroller: a release flings the content on, and a vertical one springs back inside its limits.
class knSwipe : public knSwipeBase {
public:
    using knSwipeBase::Init;
    /// The content moves between the positions `a` and `b`, along the axis on which they differ.
    void Init(const engine::Rect& rect, engine::Node* node, engine::Vec2 a, engine::Vec2 b, bool inertia,
              int inputLayer);
    void Update(float dt) override;

    /// Sets the limits and the direction. Two zero points keep the limits and free both axes.
    void SetMaxSwipablePositions(engine::Vec2 a, engine::Vec2 b);
    /// Sets the limits alone.
    void _CheckMinMax(engine::Vec2 a, engine::Vec2 b);
    engine::Vec2 GetMinPosition() const { return _min; }
    engine::Vec2 GetMaxPosition() const { return _max; }

protected:
    bool _LaunchSwipable(const knGesture& gesture) override;
    void _StopLaunch() override;
    float _GetMinX() const override { return _min.x; }
    float _GetMaxX() const override { return _max.x; }
    float _GetMinY() const override { return _min.y; }
    float _GetMaxY() const override { return _max.y; }

private:
    friend class knSwipes;

    void _Fling(float dt);
    bool _IsOutOfVerticalBounds() const;
    bool _RunActionIfOutOfBounds();

    float _launch_speed = 0; ///< In pixels per second along the axis.
    bool _inertia = true;
    engine::Vec2 _min;
    engine::Vec2 _max;
};

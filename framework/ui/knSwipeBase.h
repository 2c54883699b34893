#pragma once

#include "engine/scene/Node.h"

#include <optional>

class knGesture;

enum class knSwipeState {
    JustActive = 0, ///< The drag began in this frame.
    Active = 1,
    Launched = 2, ///< Released and still moving.
    Off = 3,      ///< Watching for a finger.
    Disabled = 4,
};

enum class knSwipeDir { Horizontal = 0, Vertical = 1, Both = 2 };

/// How far a finger travels before a scroller takes it.
inline constexpr float SWIPE_DETECTION_DISTANCE_CM = 0.3f;

/// Base of the scrollers: it takes the first finger that travels along its axis from inside its rectangle, and moves a
/// content node with it, on a rubber band beyond its limits. What a release does is up to the subclass.
/// knSwipes updates every scroller for as long as it lives. A scroller keeps its content node alive, and nothing that
/// it starts calls back into it, so either of the two may be let go first.
class knSwipeBase {
public:
    static constexpr int ANY_LAYER = -1;
    static constexpr int MOVE_ACTION_TAG = 29468;

    knSwipeBase();
    knSwipeBase(const knSwipeBase&) = delete;
    knSwipeBase& operator=(const knSwipeBase&) = delete;
    virtual ~knSwipeBase();

    /// `rect` is in viewport units. Fingers that are down already are ignored.
    virtual void Init(const engine::Rect& rect, engine::Node* node, int inputLayer);
    virtual void Update(float dt);
    virtual void ImGui() {}

    /// Lets go of the finger.
    void Reset();
    /// Lets go of the content node too, until the next Init.
    void Disable();

    knSwipeState GetState() const { return _state; }
    bool IsDragging() const { return _state == knSwipeState::JustActive || _state == knSwipeState::Active; }
    static const char* _StateToStr(knSwipeState state);
    knSwipeDir GetDirection() const { return _direction; }

    engine::Node* GetSwipable() const { return _node; }
    /// Without a content node the scroller keeps the position itself.
    engine::Vec2 GetSwipablePosition() const;
    void SetSwipablePosition(engine::Vec2 position);
    void EnsureSwipableIsInBounds();
    bool IsAnySwipeActionRunning() const;

protected:
    /// The finger has let go. True when the content goes on moving.
    virtual bool _LaunchSwipable(const knGesture& gesture) = 0;
    virtual void _StopLaunch() {}
    virtual float _GetMinX() const = 0;
    virtual float _GetMaxX() const = 0;
    virtual float _GetMinY() const = 0;
    virtual float _GetMaxY() const = 0;

    /// Glides the content there, in place of any earlier move. A launched scroller goes off when the move is over.
    void _RunMoveAction(engine::Vec2 target, float duration);
    void _StopMoveAction();
    void _SetState(knSwipeState state) { _state = state; }
    void _SetDirection(knSwipeDir direction) { _direction = direction; }

private:
    void _NoticeEndOfMove();
    void _WatchForDrag();
    void _CheckForEnablingGesture();
    float _GetTravel(const knGesture& gesture) const;
    void _Follow(const knGesture& gesture);

    engine::Ref<engine::Node> _node;
    engine::Vec2 _kept_position;
    engine::Rect _rect;
    std::optional<int> _gesture_id;
    engine::Vec2 _drag_start;
    int _input_layer = 0;
    bool _wait_for_release = true;
    bool _moving = false;
    knSwipeDir _direction = knSwipeDir::Both;
    knSwipeState _state = knSwipeState::Disabled;
};

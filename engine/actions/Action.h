#pragma once

#include "engine/system/Ref.h"

namespace engine {

class Node;

/// Something that a node does over time. One action serves one node at a time, and starts afresh each time it is run.
class Action : public RefCounted {
public:
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    /// An override calls its base first.
    virtual void start(Node& target) { _target = &target; }

    /// The action is done, or has been stopped before that. An override calls its base first.
    virtual void stop() { _target = nullptr; }

    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

protected:
    /// Null unless the action is under way.
    Node* getTarget() const { return _target; }

private:
    Node* _target = nullptr;
    int _tag = -1;
};

/// An action with a duration, which may be 0; only these can be chained, joined, eased and repeated.
class TimedAction : public Action {
public:
    float getDuration() const { return _duration; }

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

    /// Brings the target to `progress`, from 0 to 1 or, under an ease, a little beyond. The last call is with 1.
    virtual void update(float progress) = 0;

protected:
    /// A negative duration counts as 0.
    explicit TimedAction(float duration) : _duration(duration > 0 ? duration : 0) {}

private:
    float _duration;
    float _elapsed = 0;
    bool _done = false;
};

} // namespace engine

#pragma once

#include "engine/system/Subscription.h"

namespace engine {

class Node;

/// Steps the actions of the running nodes, which enrol themselves while they have any.
class ActionRunner {
public:
    [[nodiscard]] Subscription enrol(Node& node) { return _nodes.add(&node); }

    void update(float dt);

private:
    CallbackList<Node*> _nodes;
};

} // namespace engine

#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::update(float dt) {
    // An action may remove its own node, which has to last until the action returns.
    _nodes.forEach([dt](Node* node) { Ref(node)->stepActions(dt); });
}

} // namespace engine

/*
 * Fades a node and its descendants together from the opacity the node has at the start.
 */
#include "framework/ui/knFadeToRecursive.h"

#include "engine/scene/Node.h"
#include "framework/ui/knScenix.h"

using namespace engine;

void knFadeToRecursive::start(Node& target) {
    TimedAction::start(target);
    _from = target.getOpacity();
}

void knFadeToRecursive::update(float progress) {
    if (!getTarget())
        return;
    // From 200 to 100, a progress of 0.25 gives 175. The clamp keeps a progress outside 0 to 1
    // from overflowing the byte.
    const float opacity = static_cast<float>(_from) + static_cast<float>(_to - _from) * progress;
    knScenix::SetOpacityRecursive(getTarget(), static_cast<std::uint8_t>(std::clamp<float>(opacity, 0, OPAQUE)));
}

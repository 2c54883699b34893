#pragma once

#include "engine/scene/Node.h"
#include "framework/ui/knUILayoutableKind.h"

/// A container with layouts; its box is that of its descendants.
class knUILayoutableNode : public knUILayoutableKind<engine::Node> {
public:
    explicit knUILayoutableNode(std::string name = {}) { setName(std::move(name)); }

    static knUILayoutableNode* create(std::string name) { return engine::make<knUILayoutableNode>(std::move(name)); }
};

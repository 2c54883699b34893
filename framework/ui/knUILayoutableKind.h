#pragma once

#include "framework/ui/knUILayoutable.h"

/// A kind of node joined with knUILayoutable: it takes its place when it enters the scene.
template <class NodeKind>
class knUILayoutableKind : public NodeKind, public knUILayoutable {
public:
    using NodeKind::NodeKind;

    engine::Node* GetNode() override { return this; }

protected:
    void onEnter() override {
        NodeKind::onEnter();
        _ApplyLayout();
    }
};

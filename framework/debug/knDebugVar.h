#pragma once

#include "framework/debug/knDebugValueVar.h"

namespace engine {
class Node;
}

/// A point variable that can pass its edits on to the node whose path its name begins with.
class knDebugPointVar : public _knDebugVar<engine::Vec2> {
public:
    using ValueCallback = std::function<void(engine::Vec2)>;
    using NodeCallback = std::function<void(engine::Node*, engine::Vec2)>;

    knDebugPointVar(std::string name, engine::Vec2 initial, ValueCallback onValue = {})
        : _knDebugVar(std::move(name), initial), _on_value(std::move(onValue)) {}

    void SetNodeCallback(NodeCallback callback) { _on_node = std::move(callback); }
    void CallCallback() override;

private:
    ValueCallback _on_value;
    NodeCallback _on_node;
};

/// Binds a node to the point variable named by its path and `name`, which is made if there is none yet. A node outside
/// the scene has no path, so its variable goes by a number until the node's first frame. The variable outlives this
/// handle, which is for setting its range and is not to be kept.
class knDebugVar {
public:
    knDebugVar(engine::Node* node, const std::string& name, engine::Vec2 value,
               const knDebugPointVar::NodeCallback& callback);

    knDebugPointVar* operator->() const { return _variable; }

private:
    knDebugPointVar* _variable;
};

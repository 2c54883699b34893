/*
 * Ties debug variables to scene nodes, so that an edit in the overlay reaches the node it belongs
 * to. A knDebugVar finds or makes the variable whose name is the node's path, a separator and a
 * given name. CallCallback later cuts the path off that name again and looks the node up by it, so
 * no node pointer is stored in the variable.
 */
#include "framework/debug/knDebugVar.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "framework/core/knGame.h"
#include "framework/debug/knDebug.h"
#include "framework/debug/knDebugVars.h"
#include "framework/ui/knScenix.h"

using namespace engine;

namespace {

int knDebugVarCounter = 0;

// Null both when there is no such variable and when the one found is of another kind.
knDebugPointVar* FindPointVar(const std::string& key) {
    return dynamic_cast<knDebugPointVar*>(knDebugGetVar(key));
}

std::string MakeKey(const std::string& owner, const std::string& name) {
    // CallCallback cuts the name at the first separator, so one inside the path would leave it
    // with only part of the path. The key is made all the same.
    if (owner.find(_knDebugIVar::NAME_SEPARATOR) != std::string::npos)
        knLog::Error("the path of a node with a debug variable holds a separator: %s", owner.c_str());
    return owner + _knDebugIVar::NAME_SEPARATOR + name;
}

// Runs when a node made outside the scene has its path. If an earlier node left a variable under
// that key, it keeps its edited value and takes over the callback, and the provisional one is
// destroyed; otherwise the provisional one is renamed.
void GiveRealKey(const std::string& provisionalKey, const std::string& key,
                 const knDebugPointVar::NodeCallback& callback) {
    knDebugPointVar* provisional = FindPointVar(provisionalKey);
    if (knDebugPointVar* existing = FindPointVar(key)) {
        existing->SetNodeCallback(callback);
        knDebug::GetVars().Destroy(provisional);
    } else if (provisional) {
        provisional->SetName(key);
    }
}

} // namespace

void knDebugPointVar::CallCallback() {
    _knDebugVar::CallCallback();
    if (_on_value)
        _on_value(value);
    if (!_on_node)
        return;

    const std::size_t separator = GetName().find(NAME_SEPARATOR);
    if (separator == std::string::npos) {
        knLog::Error("can't find node");
        return;
    }
    if (Node* node = IsNodeBound() ? knScenix::GetNodeByFQN(GetName().substr(0, separator)) : nullptr)
        _on_node(node, value);
    else
        knLog::Error("can't find node by fqn");
}

knDebugVar::knDebugVar(Node* node, const std::string& name, Vec2 value, const knDebugPointVar::NodeCallback& callback) {
    const bool attached = knScenix::IsParentOfChild(knGame::Get->GetScene(), node);
    // The counter moves on only for detached nodes, so that two of them with variables of the same
    // name do not share one.
    const std::string key = MakeKey(attached ? knScenix::FQN(node) : std::to_string(knDebugVarCounter++), name);

    // A variable that is already there keeps its value; the one passed in counts only for a new
    // variable.
    _variable = FindPointVar(key);
    if (!_variable) {
        auto variable = std::make_unique<knDebugPointVar>(key, value);
        // Taken before the move, after which the list of variables owns the object.
        _variable = variable.get();
        knDebug::GetVars().Adopt(std::move(variable));
    }
    _variable->SetNodeCallback(callback);

    // An action waits until its node is running.
    if (!attached)
        node->runAction(actions::call([=] { GiveRealKey(key, MakeKey(knScenix::FQN(node), name), callback); }));
}

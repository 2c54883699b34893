#pragma once

#include "framework/core/knSingleton.h"
#include "framework/debug/knDebugIVar.h"

#include <memory>
#include <vector>

/// The list of the debug variables, in the order of their making. The one in use comes from knDebug::GetVars.
class knDebugVars : public knSingleton<knDebugVars> {
public:
    knDebugVars() : knSingleton(this, "multiple instances?") {}

    /// The first of that name, or null.
    _knDebugIVar* GetVar(const std::string& name) const;
    const std::vector<_knDebugIVar*>& GetAll() const { return _variables; }

    /// Draws the list, and takes off it the variables whose nodes are gone.
    void ImGui();

    void Add(_knDebugIVar* variable) { _variables.push_back(variable); }
    /// Only takes it off the list.
    void Remove(_knDebugIVar* variable) { std::erase(_variables, variable); }

    /// Becomes the owner of a variable that has no other, until the program ends or the variable is destroyed here.
    void Adopt(std::unique_ptr<_knDebugIVar> variable);
    void Destroy(const _knDebugIVar* adopted);

private:
    std::vector<_knDebugIVar*> _variables;
    // After the list, from which each takes itself as it goes.
    std::vector<std::unique_ptr<_knDebugIVar>> _adopted;
};

_knDebugIVar* knDebugGetVar(const std::string& name);

#include "framework/debug/knDebugVars.h"

#include "framework/debug/knDebug.h"

#include <algorithm>

knDebugVars& knDebug::GetVars() {
    static knDebugVars variables;
    return variables;
}

_knDebugIVar* knDebugVars::GetVar(const std::string& name) const {
    const auto found = std::ranges::find(_variables, name, &_knDebugIVar::GetName);
    return found != _variables.end() ? *found : nullptr;
}

void knDebugVars::Adopt(std::unique_ptr<_knDebugIVar> variable) {
    _adopted.push_back(std::move(variable));
}

void knDebugVars::Destroy(const _knDebugIVar* adopted) {
    std::erase_if(_adopted, [adopted](const auto& variable) { return variable.get() == adopted; });
}

_knDebugIVar* knDebugGetVar(const std::string& name) {
    return knDebug::GetVars().GetVar(name);
}

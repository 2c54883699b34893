#include "framework/debug/knDebugIVar.h"

#include "framework/debug/knDebug.h"
#include "framework/debug/knDebugVars.h"

_knDebugIVar::_knDebugIVar(std::string name, std::function<void()> onChange)
    : _name(std::move(name)), _on_change(std::move(onChange)) {
    knDebug::GetVars().Add(this);
}

_knDebugIVar::~_knDebugIVar() {
    if (knDebugVars::Get)
        knDebugVars::Get->Remove(this);
}

void _knDebugIVar::CallCallback() {
    if (_on_change)
        _on_change();
}

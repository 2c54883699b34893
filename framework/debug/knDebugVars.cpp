/*
 * Keeps the list of debug variables and draws it as a table. Two vectors work together: the list
 * holds plain pointers to the variables on show, and a second one owns those that nobody else
 * does. GetVar and the drawing look only at the list.
 */
#include "framework/debug/knDebugVars.h"

#include "framework/debug/knDebug.h"

#include <imgui.h>

#include <algorithm>

namespace {

constexpr float COLUMN_WIDTHS[] = {270, 220, 50};

} // namespace

knDebugVars& knDebug::GetVars() {
    // Made on first use, so variables can be created before the overlay exists.
    static knDebugVars variables;
    return variables;
}

_knDebugIVar* knDebugVars::GetVar(const std::string& name) const {
    const auto found = std::ranges::find(_variables, name, &_knDebugIVar::GetName);
    return found != _variables.end() ? *found : nullptr;
}

void knDebugVars::ImGui() {
    // Only the list entry goes. An adopted variable stays in memory, but GetVar no longer finds
    // it, so a node that comes back under the same path gets a new one.
    std::erase_if(_variables, [](const _knDebugIVar* variable) {
        return variable->IsNodeBound() && !variable->FindBoundNode("no sep??");
    });

    ImGui::Columns(std::size(COLUMN_WIDTHS));
    for (int column = 0; column < ImGui::GetColumnsCount(); ++column)
        ImGui::SetColumnWidth(column, COLUMN_WIDTHS[column]);
    // By index, because a callback may make or destroy variables.
    for (std::size_t i = 0; i < _variables.size(); ++i) {
        // The callback runs right after the field that was edited, and the variable is looked up
        // again by index for it.
        if (_variables[i]->ImGui())
            _variables[i]->CallCallback();
    }
    ImGui::Columns(1);
}

void knDebugVars::Adopt(std::unique_ptr<_knDebugIVar> variable) {
    _adopted.push_back(std::move(variable));
}

void knDebugVars::Destroy(const _knDebugIVar* adopted) {
    // Matched by address, so a null or a variable that was not adopted removes nothing.
    std::erase_if(_adopted, [adopted](const auto& variable) { return variable.get() == adopted; });
}

_knDebugIVar* knDebugGetVar(const std::string& name) {
    return knDebug::GetVars().GetVar(name);
}

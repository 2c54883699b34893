/*
 * Ties an editable variable to the shared list for as long as it lives, and draws its row there. A
 * variable whose name begins with a node's path also selects that node while its row is hovered.
 */
#include "framework/debug/knDebugIVar.h"

#include "framework/debug/knDebug.h"
#include "framework/debug/knDebugVars.h"
#include "framework/ui/knScenix.h"

#include <imgui.h>

namespace {

constexpr float EDITOR_WIDTH = 85;

/// The path from the node's parent on.
const char* ShortenPath(const std::string& path) {
    // The path must begin with a slash, or the second search could fail. "/scene/menu/button#x"
    // gives "/menu/button#x"; with its only slash in front, a path is kept whole.
    const std::size_t lastSlash = path.rfind('/');
    return path.c_str() + (lastSlash > 0 ? path.rfind('/', lastSlash - 1) : 0);
}

} // namespace

_knDebugIVar::_knDebugIVar(std::string name, std::function<void()> onChange)
    : _name(std::move(name)), _on_change(std::move(onChange)) {
    knDebug::GetVars().Add(this);
}

_knDebugIVar::~_knDebugIVar() {
    // Asks for the list without making it, since a variable may be destroyed after the list.
    if (knDebugVars::Get)
        knDebugVars::Get->Remove(this);
}

engine::Node* _knDebugIVar::FindBoundNode(const char* error) const {
    const std::size_t separator = _name.find(NAME_SEPARATOR);
    if (separator == std::string::npos)
        knLog::Error("%s", error);
    return knScenix::GetNodeByFQN(_name.substr(0, separator));
}

// Steps through three columns, the last one left empty. Calling the callback on a change is left
// to the caller.
bool _knDebugIVar::ImGui() {
    ImGui::PushID(_name.c_str());
    // One corner of the hover area, which reaches to the end of the editor's last item.
    const ImVec2 topLeft = ImGui::GetCursorScreenPos();
    ImGui::TextUnformatted(IsNodeBound() ? ShortenPath(_name) : _name.c_str());
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", _name.c_str());
    ImGui::NextColumn();

    ImGui::PushItemWidth(EDITOR_WIDTH);
    const bool changed = _ImGui();
    ImGui::PopItemWidth();
    // Not a group of the toolkit, which cannot span columns.
    const bool hovered =
        ImGui::IsWindowHovered() && ImGui::IsMouseHoveringRect(topLeft, ImGui::GetItemRectMax(), false);
    ImGui::NextColumn();
    ImGui::NextColumn();

    if (hovered && IsNodeBound())
        knDebug::Get->GetNavigator().SetSelectedNode(FindBoundNode("no name?"));
    ImGui::PopID();
    return changed;
}

void _knDebugIVar::CallCallback() {
    if (_on_change)
        _on_change();
}

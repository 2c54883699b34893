#include "framework/debug/knDebug.h"

#include "engine/scene/Node.h"
#include "framework/core/knGame.h"

#include <imgui.h>

#include <algorithm>
#include <tuple>

namespace {

/// In multiples of the font size.
constexpr float TOOLTIP_WIDTH = 35;

} // namespace

void knDebug::Uninstall() {
    if (engine::Node* scene = knGame::Get ? knGame::Get->GetScene() : nullptr)
        scene->removeChild(scene->getChildByName(OVERLAY_NODE_NAME));
}

void knDebug::AddDebug(std::string name, std::function<void()> draw, std::string group, bool windowed) {
    if (name.find(' ') != std::string::npos)
        knLog::Error("should not have space in knDebug name");
    _pages.push_back({std::move(name), std::move(group), std::move(draw), windowed});
    std::ranges::stable_sort(_pages, {}, [](const CustomDebug& page) { return std::tie(page.group, page.name); });
}

void knDebug::RemoveDebug(const std::string& name) {
    // `name` may be a page's own, which the removal overwrites.
    std::erase_if(_pages, [name](const CustomDebug& page) { return page.name == name; });
}

std::string knDebug::ScreenshotPathAndFile(int index, const std::string&) {
    return knFormat("screenshot%d.png", index);
}

void knDebug::ImGuiTooltip(const std::string& text) {
    ImGui::TextDisabled("(?)");
    if (!ImGui::IsItemHovered())
        return;
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * TOOLTIP_WIDTH);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

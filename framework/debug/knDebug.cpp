/*
 * Starts and stops the developer tools, keeps the register of pages sorted, and draws the tooltips
 * that pages share. Between Install and Uninstall a key listener opens and closes the overlay.
 */
#include "framework/debug/knDebug.h"

#include "engine/input/EventDispatcher.h"
#include "engine/system/Director.h"

#include <imgui.h>

#include <algorithm>
#include <tuple>

using namespace engine;

namespace {

/// In multiples of the font size.
constexpr float TOOLTIP_WIDTH = 35;

} // namespace

void knDebug::Install() {
    knManager::Install();
    _AddLibraryPages();
    _toggle_key = Director::get().getEvents().addKeyListener([this](Key key, bool pressed) {
        if (pressed && key == Key::F12)
            ToggleImGui();
    });
}

void knDebug::Uninstall() {
    // The listener captures `this`, so its subscription is given up before the rest is closed.
    _toggle_key.reset();
    _CloseOverlay();
    _navigator.SetSelectedNode(nullptr);
    // The filter is static, so its text would otherwise outlive this object.
    knDebugLogs::_filter.Clear();
}

void knDebug::AddDebug(std::string name, std::function<void()> draw, std::string group, bool windowed, Size firstSize) {
    if (name.find(' ') != std::string::npos)
        knLog::Error("should not have space in knDebug name");
    _pages.push_back({std::move(name), std::move(group), std::move(draw), windowed, firstSize});
    // The page list puts its separators where the group changes and relies on this order. Pages
    // equal in both keys stay in the order of their registration.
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
    ImGuiItemTooltip(text);
}

void knDebug::ImGuiItemTooltip(const std::string& text) {
    if (!ImGui::IsItemHovered())
        return;
    ImGui::BeginTooltip();
    // With a font size of 13 the text wraps at 13 * 35 = 455 pixels.
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * TOOLTIP_WIDTH);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

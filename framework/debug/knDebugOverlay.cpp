/*
 * Opens and closes the overlay and draws what its main window holds. Whether it is open is not
 * stored but read from the scene, where a child of the overlay's name stands for it. Opening adds
 * that child and registers a callback, which lists the pages and then draws the open ones, or
 * draws just those of the filter.
 */
#include "framework/core/knGame.h"
#include "framework/debug/ImGuiLayer.h"
#include "framework/debug/QXIMGUI.h"
#include "framework/debug/knDebug.h"

#include <imgui.h>
#include <imgui_internal.h>

using namespace engine;

namespace {

constexpr const char* MAIN_WINDOW_CALLBACK = "demoid";

// A page first opens against the right edge, clear of the main window's checkboxes, and lower the later it is listed.
constexpr float CHECKBOX_MARGIN = 36;
constexpr float PAGE_STAGGER = 22;

Node* FindOverlay() {
    const Node* scene = knGame::Get ? knGame::Get->GetScene() : nullptr;
    return scene ? scene->getChildByName(knDebug::OVERLAY_NODE_NAME) : nullptr;
}

// On a display of 400 by 800 at scale 1, a wanted 460 by 240 becomes 364 by 240 with its left edge
// at 36. Index 3 puts the top at 66; index 40 would give 880 and is held at 560, so the window
// stays on the display.
void PlaceNextWindow(Size wanted, int index) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float scale = ImGui::GetIO().FontGlobalScale;
    const ImVec2 size(std::min(wanted.width * scale, display.x - CHECKBOX_MARGIN * scale),
                      std::min(wanted.height * scale, display.y));
    const float top = std::min(static_cast<float>(index) * PAGE_STAGGER * scale, display.y - size.y);
    // Applies only to a window without saved settings, so one that the developer has moved stays
    // put.
    ImGui::SetNextWindowPos({display.x - size.x, top}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(size, ImGuiCond_FirstUseEver);
}

} // namespace

bool knDebug::IsOverlayOpen() {
    return FindOverlay() != nullptr;
}

void knDebug::ToggleImGui() {
    if (IsOverlayOpen())
        return _CloseOverlay();

    ImGuiLayer* layer = ImGuiLayer::create();
    layer->setName(OVERLAY_NODE_NAME);
    knGame::Get->GetScene()->addChild(layer, ImGuiLayer::TOPMOST_Z_ORDER);
    _AddImGuiSettings();
    // The callback stays registered after closing, so it captures nothing and looks the instance
    // up on each call.
    QXIMGUI::getInstance()->addImGUI(MAIN_WINDOW_CALLBACK, [] {
        if (Get)
            Get->_ShowMainWindow();
    });
}

void knDebug::_CloseOverlay() {
    Node* overlay = FindOverlay();
    if (!overlay)
        return;
    overlay->removeFromParent();
    // Nothing would take the inspector's outlines off the game again.
    ClearDebugShapes();
}

void knDebug::_ShowMainWindow() {
    const bool filtered = !_page_filter.empty();
    // The list comes first, so a page ticked in it is drawn in the same frame.
    if (!filtered)
        _ShowPageList();

    // A copy, because a page may add or remove pages.
    int index = 0;
    for (const CustomDebug& page : std::vector(_pages)) {
        // Closed pages count too, so a page's place does not depend on which others are open.
        ++index;
        const bool wasOpen = PageOpenFlag(page.name);
        // A filter overrides the open flags.
        if (filtered ? !_FilteredIn(page) : !wasOpen)
            continue;
        if (page.windowed && _page_filter.size() != 1)
            _ShowInWindow(page, index);
        else
            page.draw();
        // The flag is looked up again because the window's close button or the page itself may
        // have changed it.
        if (PageOpenFlag(page.name) != wasOpen)
            ImGui::MarkIniSettingsDirty();
    }
}

void knDebug::_ShowPageList() {
    ImGui::TextWrapped("%s", knGame::Get->GetVersion().c_str());
    ImGui::Text("Scale: %.1f", ImGui::GetIO().FontGlobalScale);
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (i > 0 && _pages[i].group != _pages[i - 1].group)
            ImGui::Separator();
        if (ImGui::Checkbox(_pages[i].name.c_str(), &PageOpenFlag(_pages[i].name)))
            ImGui::MarkIniSettingsDirty();
    }
}

void knDebug::_ShowInWindow(const CustomDebug& page, int index) {
    PlaceNextWindow(page.first_size, index);
    // Begin returns false for a collapsed window, whose page is then skipped, but End must be
    // called either way. The flag lives in a map, so its address holds even if the page adds
    // others.
    if (ImGui::Begin(page.name.c_str(), &PageOpenFlag(page.name)))
        page.draw();
    ImGui::End();
}

bool knDebug::_FilteredIn(const CustomDebug& page) const {
    return std::ranges::find(_page_filter, page.name) != _page_filter.end();
}

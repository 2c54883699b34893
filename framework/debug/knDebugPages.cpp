/*
 * Registers the framework's own pages with the debug overlay. _AddLibraryPages hands AddDebug a
 * name and a draw function for each page, in one group for the framework's services and in another
 * for the demo windows. The draw functions look up the service singletons when they run, so no
 * service is captured at registration.
 */
#include "framework/core/knGame.h"
#include "framework/core/knProfiler.h"
#include "framework/debug/knDebug.h"
#include "framework/debug/knDebugVars.h"
#include "framework/debug/knPlot.h"
#include "framework/services/knAds.h"
#include "framework/services/knConfig.h"
#include "framework/services/knConsent.h"
#include "framework/services/knNotifications.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knSwipes.h"

#include <imgui.h>

namespace {

constexpr const char* LIBRARY_GROUP = "knLibs";
constexpr const char* DEMO_GROUP = "zDemos";

constexpr engine::Size SMALL_PAGE{300, 190};
constexpr engine::Size TALL_PAGE{620, 500};
constexpr engine::Size WIDE_PAGE{560, 240};

void ShowInput() {
    ImGui::Separator();
    knSwipes::Get->ImGui();
}

void ShowConfig() {
    if (knConfig::Get)
        knConfig::Get->ImGui();
    else
        ImGui::TextUnformatted("Not available");
}

} // namespace

void knDebug::_AddLibraryPages() {
    const auto add = [this](const char* name, engine::Size size, std::function<void()> draw) {
        AddDebug(name, std::move(draw), LIBRARY_GROUP, true, size);
    };
    // ImGui's demo draws a window of its own and clears the flag through this pointer when that
    // window is closed. The name is captured as a bare pointer, which holds because the callers
    // pass literals.
    const auto addDemo = [this](const char* name, void (*show)(bool* open)) {
        const auto draw = [this, name, show] { show(&PageOpenFlag(name)); };
        AddDebug(name, draw, DEMO_GROUP, false);
    };

    add("Performance", SMALL_PAGE, _ShowPerformance);
    add("Logs", TALL_PAGE, [this] { _logs.Show(""); });
    add("knNodesNavigator", TALL_PAGE, [this] { _navigator.Show(); });
    add("knDebugVars", WIDE_PAGE, [] { GetVars().ImGui(); });
    addDemo("ImGuiDemo", ImGui::ShowDemoWindow);
    addDemo("ImPlotDemo", knPlot::ShowDemoWindow);
    add("knAds", TALL_PAGE, [] { knAds::Get->ImGui(); });
    add("knNotifications", DEFAULT_PAGE_SIZE, [] { knNotifications::Get->ImGui(); });
    add("knInput", DEFAULT_PAGE_SIZE, ShowInput);
    add("knProfiler", TALL_PAGE, [] { knProfiler::Get->ImGui(); });
    // Whether there is a consent page is settled here, once; the knConfig page checks for its
    // service at each drawing instead.
    if (knConsent::Get)
        add("knConsent", DEFAULT_PAGE_SIZE, [] { knConsent::Get->ImGui(); });
    add("knGraphics", DEFAULT_PAGE_SIZE, [] { knGraphics::Get->ImGui(); });
    add("knConfig", SMALL_PAGE, ShowConfig);
}

void knDebug::_ShowPerformance() {
    ImGui::Columns(2);
    ImGui::TextUnformatted("FPS");
    ImGui::NextColumn();
    ImGui::Text("%.2f", knGame::Get->GetFPS());
    ImGui::Columns(1);

    // Counted anew at each drawing, so the figures follow the scene as it changes.
    NodesInfo info;
    info.Compute(knGame::Get->GetScene(), true);
    info.ImGui();
}

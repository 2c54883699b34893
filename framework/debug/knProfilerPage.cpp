/*
 * Draws the profiler's page: its settings, the slowest frame as nested bars, and the history of
 * sections as curves. The bars place a section across by its time within the frame and down by its
 * depth. The settings edited at the top are read again below them, so a new number of curves shows
 * in the same frame.
 */
#include "framework/core/knProfiler.h"
#include "framework/debug/knDebugLogs.h"
#include "framework/debug/knPlot.h"

#include <imgui.h>

#include <numeric>

namespace {

constexpr int MIN_HISTORY_LENGTH = 60;
constexpr int MAX_HISTORY_LENGTH = 3600;
constexpr int MAX_CURVES = 50;
/// In seconds: about one frame at 60 a second.
constexpr float PLOT_HEIGHT = 0.016f;
constexpr double MILLISECONDS_PER_SECOND = 1000;

constexpr float MIN_CANVAS_WIDTH = 50;
constexpr float BAND_HEIGHT = 30;
constexpr ImU32 CANVAS_COLOR = IM_COL32(50, 50, 50, 255);

void DrawBars(const knProfiler::Sections& sections, const prof_info& frame) {
    // Starting at 0 gives the canvas at least one band.
    int deepest = 0;
    for (const auto& [name, section] : sections)
        deepest = std::max(deepest, section.depth);
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const ImVec2 size(std::max(ImGui::GetContentRegionAvail().x, MIN_CANVAS_WIDTH),
                      static_cast<float>(deepest + 1) * BAND_HEIGHT);
    // Maps a time to a screen x. A section that starts a quarter into the frame begins 100 pixels
    // from the corner on a canvas 400 wide. The frame's duration must not be 0, which _Show checks
    // before it calls DrawBars.
    const auto toX = [&](double time) {
        return corner.x + size.x * static_cast<float>((time - frame.start) / frame.Duration());
    };

    ImDrawList& canvas = *ImGui::GetWindowDrawList();
    canvas.AddRectFilled(corner, {corner.x + size.x, corner.y + size.y}, CANVAS_COLOR);
    for (const auto& [name, section] : sections) {
        const auto [r, g, b, a] = knDebugLogs::_GetRandomColor(name, true);
        const float top = corner.y + static_cast<float>(section.depth) * BAND_HEIGHT;
        canvas.AddRectFilled({toX(section.start), top}, {toX(section.end), top + BAND_HEIGHT}, ImColor(r, g, b, a));
        canvas.AddText({toX(std::midpoint(section.start, section.end)), top}, IM_COL32_WHITE, name.c_str());
    }
    // Drawing into the draw list takes no room in the layout. The button does, so what follows
    // lands below the bars. It needs a size above 0 on both axes, hence the minimum width.
    ImGui::InvisibleButton("canvas", size, ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
}

} // namespace

void knProfiler::ImGui() {
    // The checkbox edits a copy, so that a change goes through SetEnabled.
    if (bool enabled = _enabled; ImGui::Checkbox("Enable profiling", &enabled))
        SetEnabled(enabled);
    // The flag makes the limits hold for a typed number too.
    ImGui::DragInt("History Length", &_history_length, 1, MIN_HISTORY_LENGTH, MAX_HISTORY_LENGTH, "%d",
                   ImGuiSliderFlags_AlwaysClamp);
    ImGui::DragInt("Max Curves to Show", &_curves_shown, 1, 0, MAX_CURVES, "%d", ImGuiSliderFlags_AlwaysClamp);
    _Show("SlowestFrame:", _slowest_frame);
    _ShowHistory();
}

void knProfiler::_Show(const char* label, const Sections& sections) {
    if (sections.empty())
        return;
    const auto all = sections.find(ID_ALL);
    if (all == sections.end() || all->second.Duration() == 0) {
        ImGui::Text("%s: Too fast (less than a ms), ignoring", label);
        return;
    }
    ImGui::Text("%s: %.2fms", label, all->second.Duration() * MILLISECONDS_PER_SECOND);
    // The button in DrawBars has a fixed name, and the label on the ID stack keeps it apart from
    // that of another call.
    ImGui::PushID(label);
    DrawBars(sections, all->second);
    ImGui::Separator();
    ImGui::PopID();
}

void knProfiler::_ShowHistory() const {
    // Sorts the sections by total time, largest first. A multimap keeps sections with equal sums,
    // and pointers avoid copying the durations of those that won't be shown.
    std::multimap<double, const History::value_type*, std::greater<>> bySum;
    for (const auto& section : _history)
        bySum.emplace(std::reduce(section.second.begin(), section.second.end()), &section);

    std::vector<knPlot::Series> curves;
    // With a limit of 3 the three largest sums become curves; with 0 the plot stays empty.
    for (auto entry = bySum.begin(); entry != bySum.end() && std::ssize(curves) < _curves_shown; ++entry) {
        const auto& [name, durations] = *entry->second;
        curves.push_back({name, {durations.begin(), durations.end()}});
    }
    knPlot::Show("History", {{0, static_cast<float>(_history_length)}, {0, PLOT_HEIGHT}}, curves);
}

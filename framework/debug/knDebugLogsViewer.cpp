/*
 * Draws the log store as a scrolling table of stamp, category and text, each line in its
 * category's colour. The lines come as pointers into the store, are narrowed by the shared filter,
 * and are fetched anew for each drawing.
 */
#include "framework/core/knRandom.h"
#include "framework/debug/knDebug.h"

#include <imgui.h>
#include <imgui_internal.h>

using namespace engine;

namespace {

constexpr float CORNER_ROUNDING = 2;
constexpr float STAMP_WIDTH = 40;
constexpr float CATEGORY_WIDTH = 80;
constexpr int NB_COLUMNS = 3;

constexpr Color4F UNCATEGORISED_COLOR{1, 1, 1, 1};
constexpr std::uint32_t CHANNEL_MASK = 0xffff;
constexpr float CHANNEL_SPREAD = 0.6f;
constexpr float BRIGHT_BASE = 0.4f;

void ShowLine(const knDebugLogs::LogLine& line) {
    const auto [r, g, b, a] =
        line.category.empty() ? UNCATEGORISED_COLOR : knDebugLogs::_GetRandomColor(line.category, false);
    ImGui::PushStyleColor(ImGuiCol_Text, {r, g, b, a});
    // A column may cut its text off, so each cell shows the full message when hovered.
    for (const std::string& cell : {std::to_string(line.stamp), line.category, line.text}) {
        ImGui::TextUnformatted(cell.c_str());
        knDebug::ImGuiItemTooltip(line.text);
        ImGui::NextColumn();
    }
    ImGui::PopStyleColor();
}

} // namespace

ImGuiTextFilter knDebugLogs::_filter;

void knDebugLogs::Show(std::string_view category) {
    // The controls may clear the store, so they must run before pointers to its lines are
    // collected.
    if (category.empty())
        _ShowControls();

    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, CORNER_ROUNDING);
    ImGui::BeginChild("logs", {}, true);
    ImGui::Columns(NB_COLUMNS, "cols");
    ImGui::SetColumnWidth(0, STAMP_WIDTH);
    ImGui::SetColumnWidth(1, CATEGORY_WIDTH);
    // Nothing in this loop may add to the log, as a growing store would move the lines pointed to.
    for (const LogLine* line : category.empty() && OnlyShowLatest ? _GetLatestLines() : GetLogs(category)) {
        if (_filter.PassFilter(line->category.c_str()) || _filter.PassFilter(line->text.c_str()))
            ShowLine(*line);
    }
    ImGui::Columns(1);
    // The cursor is now below the last row, and 1 aligns it with the bottom edge. This is repeated
    // in each frame, so scrolling by hand does not last while the option is on.
    if (AutoScroll)
        ImGui::SetScrollHereY(1);
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

void knDebugLogs::_ShowControls() {
    if (ImGui::Button("Clear"))
        Clear();
    ImGui::SameLine();
    ImGui::Checkbox("OnlyShowLatest", &OnlyShowLatest);
    ImGui::SameLine();
    ImGui::Checkbox("AutoScroll", &AutoScroll);
    ImGui::SameLine();
    // The toolkit's usual width would push the label, and much of the field, out of an upright window.
    const float labelWidth = ImGui::CalcTextSize("Filter").x + ImGui::GetStyle().ItemInnerSpacing.x;
    // A negative width leaves that many pixels free at the right edge, here for the label.
    if (_filter.Draw("Filter", -labelWidth))
        ImGui::MarkIniSettingsDirty();
}

std::vector<const knDebugLogs::LogLine*> knDebugLogs::_GetLatestLines() const {
    std::vector<const LogLine*> latest;
    for (const LogLine& line : _lines) {
        const auto earlier = std::ranges::find(latest, line.category, &LogLine::category);
        // Replacing in place keeps the order: lines of categories A, B, A give the second A line,
        // then B.
        if (earlier != latest.end())
            *earlier = &line;
        else
            latest.push_back(&line);
    }
    return latest;
}

Color4F knDebugLogs::_GetRandomColor(std::string_view category, bool dark) {
    // Seeded with the category alone, which makes the colour repeatable.
    knRandom random(category);
    const auto channel = [&] {
        // The low 16 bits become a fraction of 0 to 1. For 0x8000, about 0.5, the channel is 0.3
        // when dark and 0.7 when bright.
        const float fraction = static_cast<float>(random.ExtractNumber() & CHANNEL_MASK) / CHANNEL_MASK;
        return fraction * CHANNEL_SPREAD + (dark ? 0 : BRIGHT_BASE);
    };
    // Braces evaluate from left to right, so the three numbers go to red, green and blue in a
    // fixed order.
    return {channel(), channel(), channel(), 1};
}

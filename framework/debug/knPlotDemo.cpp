/*
 * Rebuilds three sample curves on each call and plots them in a window of their own, one moving
 * with ImGui's clock.
 */
#include "framework/debug/knPlot.h"

#include <imgui.h>

#include <cmath>

namespace {

constexpr int NB_SAMPLES = 200;
constexpr float RADIANS_PER_SAMPLE = 0.1f;
constexpr float DAMPING = 0.15f;
// The x axis spans the sample indices, and the y axis leaves a margin around curves that stay
// within -1 and 1.
constexpr knPlot::Limits LIMITS{{0, NB_SAMPLES}, {-1.5f, 1.5f}};

const ImVec2 FIRST_POSITION(36, 320);
const ImVec2 FIRST_SIZE(460, 360);

} // namespace

void knPlot::ShowDemoWindow(bool* open) {
    Series waves[] = {{"travelling"}, {"damped"}, {"square"}};
    const auto time = static_cast<float>(ImGui::GetTime());
    for (int i = 0; i < NB_SAMPLES; ++i) {
        const float angle = static_cast<float>(i) * RADIANS_PER_SAMPLE;
        waves[0].values.push_back(std::sin(angle - time));
        // The envelope shrinks with the angle: at sample 100 the angle is 10, which leaves
        // exp(-1.5), about 0.22.
        waves[1].values.push_back(std::cos(2 * angle) * std::exp(-DAMPING * angle));
        waves[2].values.push_back(std::copysign(0.5f, std::sin(angle / 2)));
    }

    ImGui::SetNextWindowPos(FIRST_POSITION, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(FIRST_SIZE, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("ImPlotDemo", open)) {
        ImGui::TextWrapped("Drag to pan. Turn the wheel, or drag an axis, to zoom. Double-click to fit. "
                           "Click a name to hide its curve.");
        Show("Waves", LIMITS, waves);
    }
    // ImGui wants End even when Begin returns false.
    ImGui::End();
}

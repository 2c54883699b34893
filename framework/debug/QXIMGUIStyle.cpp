/*
 * Derives the overlay's colours from one hue and a few saturation and value pairs kept at file
 * scope. The editor window changes the hue and three of the pairs, and the same call then writes
 * every colour of the table into the toolkit's style. The table refers to its shades by address,
 * so an edit takes effect without any change to the table.
 */
#include "framework/debug/QXIMGUI.h"

#include <imgui.h>

namespace {

constexpr int FULL = 255;

/// A colour of the scheme's hue.
struct Shade {
    float saturation;
    float value;
};

constexpr Shade TEXT_SHADE{20.0f / FULL, 235.0f / FULL};
constexpr Shade BLACK_SHADE{0, 0};

// Counted in steps of 0 to FULL, as the slider needs an integer; ToColor divides it, so 140
// becomes 140 / 255, about 0.55.
int hue = 140;
Shade mainShade{180.0f / FULL, 161.0f / FULL};
Shade areaShade{124.0f / FULL, 100.0f / FULL};
Shade backShade{59.0f / FULL, 40.0f / FULL};

struct StyleColor {
    ImGuiCol use;
    const Shade* shade;
    float alpha;
};

// Entries of the toolkit's style that are not listed here keep the colour they have.
constexpr StyleColor STYLE_COLORS[] = {
    {ImGuiCol_Text, &TEXT_SHADE, 1.00f},
    {ImGuiCol_TextDisabled, &TEXT_SHADE, 0.58f},
    {ImGuiCol_WindowBg, &backShade, 1.00f},
    {ImGuiCol_ChildBg, &areaShade, 0.00f},
    {ImGuiCol_PopupBg, &mainShade, 0.92f},
    {ImGuiCol_Border, &TEXT_SHADE, 0.30f},
    {ImGuiCol_BorderShadow, &BLACK_SHADE, 0.00f},
    {ImGuiCol_FrameBg, &areaShade, 1.00f},
    {ImGuiCol_FrameBgHovered, &mainShade, 0.68f},
    {ImGuiCol_FrameBgActive, &mainShade, 1.00f},
    {ImGuiCol_TitleBg, &mainShade, 0.45f},
    {ImGuiCol_TitleBgActive, &mainShade, 0.78f},
    {ImGuiCol_TitleBgCollapsed, &mainShade, 0.35f},
    {ImGuiCol_MenuBarBg, &areaShade, 0.57f},
    {ImGuiCol_ScrollbarBg, &areaShade, 1.00f},
    {ImGuiCol_ScrollbarGrab, &mainShade, 0.31f},
    {ImGuiCol_ScrollbarGrabHovered, &mainShade, 0.78f},
    {ImGuiCol_ScrollbarGrabActive, &mainShade, 1.00f},
    {ImGuiCol_CheckMark, &mainShade, 0.80f},
    {ImGuiCol_SliderGrab, &mainShade, 0.24f},
    {ImGuiCol_SliderGrabActive, &mainShade, 1.00f},
    {ImGuiCol_Button, &mainShade, 0.44f},
    {ImGuiCol_ButtonHovered, &mainShade, 0.86f},
    {ImGuiCol_ButtonActive, &mainShade, 1.00f},
    {ImGuiCol_Header, &mainShade, 0.76f},
    {ImGuiCol_HeaderHovered, &mainShade, 0.86f},
    {ImGuiCol_HeaderActive, &mainShade, 1.00f},
    {ImGuiCol_Separator, &TEXT_SHADE, 0.32f},
    {ImGuiCol_SeparatorHovered, &TEXT_SHADE, 0.78f},
    {ImGuiCol_SeparatorActive, &TEXT_SHADE, 1.00f},
    {ImGuiCol_ResizeGrip, &mainShade, 0.20f},
    {ImGuiCol_ResizeGripHovered, &mainShade, 0.78f},
    {ImGuiCol_ResizeGripActive, &mainShade, 1.00f},
    {ImGuiCol_PlotLines, &TEXT_SHADE, 0.63f},
    {ImGuiCol_PlotLinesHovered, &mainShade, 1.00f},
    {ImGuiCol_PlotHistogram, &TEXT_SHADE, 0.63f},
    {ImGuiCol_PlotHistogramHovered, &mainShade, 1.00f},
    {ImGuiCol_TextSelectedBg, &mainShade, 0.43f},
};

ImVec4 ToColor(const Shade& shade, float alpha) {
    return ImColor::HSV(static_cast<float>(hue) / FULL, shade.saturation, shade.value, alpha);
}

// The toolkit edits RGB, so the shade is converted there and back. The hue that comes back is
// dropped: a pick changes only this shade's saturation and value.
void EditShade(const char* label, Shade& shade) {
    ImVec4 color = ToColor(shade, 1);
    // The editor writes three floats from x on. The shade is stored only after an edit, so
    // rounding in the conversion cannot creep in frame by frame.
    if (float ownHue = 0; ImGui::ColorEdit3(label, &color.x))
        ImGui::ColorConvertRGBtoHSV(color.x, color.y, color.z, ownHue, shade.saturation, shade.value);
}

} // namespace

void QXIMGUI::displaySetupStyle() {
    if (!show_setup_style)
        return;
    // The close button clears the flag here, but the rest of this call still runs, and the scheme
    // stays in the style afterwards.
    ImGui::Begin("Hue Style", &show_setup_style);
    ImGui::SliderInt("master hue", &hue, 0, FULL);
    EditShade("main", mainShade);
    EditShade("area", areaShade);
    EditShade("back", backShade);
    ImGui::End();

    // Comes after the editors, so that it uses this frame's edits.
    ImGuiStyle& style = ImGui::GetStyle();
    style.Alpha = 1;
    for (const auto& [use, shade, alpha] : STYLE_COLORS)
        style.Colors[use] = ToColor(*shade, alpha);
}

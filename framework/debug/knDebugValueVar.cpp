/*
 * Draws the ImGui fields with which debug variables are edited, one overload for each kind of
 * value. Numbers, points and sizes choose between slider and drag field by their range, and each
 * overload passes on whether the user changed the value.
 */
#include "framework/debug/knDebugValueVar.h"

#include <imgui.h>

namespace {

// ImGui does not show what follows "##"; the text only serves to form an ID.
constexpr const char* NO_LABEL = "##value";
constexpr float NUMBER_SPEED = 0.1f;
constexpr float COMPONENT_SPEED = 0.05f;

bool EditFloat(const char* label, float& value, float minimum, float maximum, float speed = COMPONENT_SPEED) {
    return minimum != maximum ? ImGui::SliderFloat(label, &value, minimum, maximum)
                              : ImGui::DragFloat(label, &value, speed);
}

} // namespace

bool knDebugEditors::Edit(float& value, float minimum, float maximum) {
    return EditFloat(NO_LABEL, value, minimum, maximum, NUMBER_SPEED);
}

bool knDebugEditors::Edit(int& value, int minimum, int maximum) {
    return minimum != maximum ? ImGui::SliderInt(NO_LABEL, &value, minimum, maximum) : ImGui::DragInt(NO_LABEL, &value);
}

bool knDebugEditors::Edit(engine::Vec2& value, engine::Vec2 minimum, engine::Vec2 maximum) {
    // The second field is drawn before the first result is looked at. With the operands of the
    // "||" swapped, a change of X would make Y vanish for that frame. Each component has its own
    // range, so one may get a slider and the other a drag field.
    const bool changed = EditFloat("X", value.x, minimum.x, maximum.x);
    ImGui::SameLine();
    return EditFloat("Y", value.y, minimum.y, maximum.y) || changed;
}

bool knDebugEditors::Edit(engine::Size& value, engine::Size minimum, engine::Size maximum) {
    const bool changed = EditFloat("W", value.width, minimum.width, maximum.width);
    ImGui::SameLine();
    return EditFloat("H", value.height, minimum.height, maximum.height) || changed;
}

bool knDebugEditors::Edit(Vec3& value, const Vec3&, const Vec3&) {
    return ImGui::DragFloat3(NO_LABEL, value.data(), COMPONENT_SPEED);
}

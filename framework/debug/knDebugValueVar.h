#pragma once

#include "engine/system/Geometry.h"
#include "framework/debug/knDebugIVar.h"

#include <array>

/// The editors of the kinds of value. A number gets a slider when its minimum and maximum differ, and otherwise a field
/// to drag. Each tells whether the value changed.
namespace knDebugEditors {

using Vec3 = std::array<float, 3>;

bool Edit(float& value, float minimum, float maximum);
bool Edit(int& value, int minimum, int maximum);
bool Edit(engine::Vec2& value, engine::Vec2 minimum, engine::Vec2 maximum);
bool Edit(engine::Size& value, engine::Size minimum, engine::Size maximum);
/// Takes no notice of the range.
bool Edit(Vec3& value, const Vec3& minimum, const Vec3& maximum);

} // namespace knDebugEditors

/// A debug variable of one of the kinds that there is an editor for.
template <class T>
class _knDebugVar : public _knDebugIVar {
public:
    _knDebugVar(std::string name, T initial, std::function<void()> onChange = {})
        : _knDebugIVar(std::move(name), std::move(onChange)), value(initial) {}

    bool _ImGui() override { return knDebugEditors::Edit(value, minimum, maximum); }

    T value;
    T minimum{};
    T maximum{};
};

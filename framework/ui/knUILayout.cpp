/*
 * Builds, copies and prints the placement data of a UI element; nothing here applies it to a node.
 * Clone goes through create, so a new field has to be added to both, and to Log if it is to be
 * printed.
 */
#include "framework/ui/knUILayout.h"

#include "framework/core/knLog.h"

using namespace engine;

knUILayout* knUILayout::create(const std::string& name, Vec2 position, Vec2 pivot, Size idealSize, Size maxSize,
                               knUIPositionType positionType, std::uint8_t alpha) {
    // An empty name is only reported; the layout is created all the same.
    if (name.empty())
        knLog::Error("layout need a name");
    auto* layout = make<knUILayout>();
    layout->name = name;
    layout->position = position;
    layout->pivot = pivot;
    layout->ideal_size = idealSize;
    layout->max_size = maxSize;
    layout->position_type = positionType;
    layout->alpha = alpha;
    return layout;
}

knUILayout* knUILayout::Clone(const std::string& newName) const {
    return create(newName.empty() ? name : newName, position, pivot, ideal_size, max_size, position_type, alpha);
}

// Changes this layout in place and returns it for chaining, so a layout that others use should be
// cloned first. A size of 200 by 50 becomes 50 by 200, while position and pivot stay.
knUILayout* knUILayout::InvertSizesXY() {
    std::swap(ideal_size.width, ideal_size.height);
    std::swap(max_size.width, max_size.height);
    return this;
}

void knUILayout::Log() const {
    knLog::Report("", "Name: %s", name.c_str());
    knLog::Report("", "PosType: %d", static_cast<int>(position_type));
    knLog::Report("", "Pos: %.1f %.1f", position.x, position.y);
    knLog::Report("", "Piv: %.1f %.1f", pivot.x, pivot.y);
    knLog::Report("", "IdealSize: %.1f %.1f", ideal_size.width, ideal_size.height);
    knLog::Report("", "MaxSize: %.1f %.1f", max_size.width, max_size.height);
    knLog::Report("", "Alpha: %d", alpha);
}

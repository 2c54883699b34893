#pragma once

/// Spreads `count` equal items across a width, with a gap of `spacing` item widths before, between and after them.
namespace knUILayoutHelpers {

constexpr float ItemWidthDependingOnParentSizeForAlignmentWithSpacing(float width, float spacing, int count) {
    return width / (static_cast<float>(count) + static_cast<float>(count + 1) * spacing);
}

/// The centre of an item, from the left end. The items' width follows from the rest, whatever `itemWidth` says.
constexpr float ComputePositionOfAlignedItemsWithSpacing(float width, [[maybe_unused]] float itemWidth, float spacing,
                                                         int count, int index) {
    return (spacing + 0.5f + static_cast<float>(index) * (1 + spacing)) *
           ItemWidthDependingOnParentSizeForAlignmentWithSpacing(width, spacing, count);
}

} // namespace knUILayoutHelpers

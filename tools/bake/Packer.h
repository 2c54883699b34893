#pragma once

#include "tools/bake/Geometry.h"

#include <optional>
#include <vector>

namespace bake {

/// Places as many of `sizes` as fit on one page, unrotated and without gaps: padding is the caller's. The answer is in
/// the same order, with no value for what did not fit. Every place starts on a multiple of `alignment`.
std::vector<std::optional<Rect>> PackRectangles(const std::vector<Size>& sizes, Size page, int alignment);

} // namespace bake

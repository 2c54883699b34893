#pragma once

#include <algorithm>
#include <limits>

/// For counts that come from the save, where they may be anything: a negative one counts as 0, and the sum stops at
/// the largest int.
constexpr int AddCounts(int first, int second) {
    first = std::max(first, 0);
    return first + std::clamp(second, 0, std::numeric_limits<int>::max() - first);
}

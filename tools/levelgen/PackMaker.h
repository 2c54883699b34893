#pragma once

#include "tools/levelgen/Curriculum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

/// Gives the levels in assets/levels.
inline constexpr std::uint32_t SHIPPED_SEED = 1;

/// The texts of the two pack files, one pack a line.
struct PackFiles {
    std::string classic;
    std::string daily;
};

/// Composes every level of the plans, no two alike even when turned or mirrored. Each level throws dice of its own,
/// seeded from `seed` and its place, so the number of threads has no effect on the result. Reports a recipe that can't
/// be met and answers nothing.
std::optional<PackFiles> MakePacks(const std::vector<PackPlan>& plans, std::uint32_t seed, int nbThreads);

} // namespace levelgen

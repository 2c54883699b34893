#pragma once

#include <sys/types.h>

/// Far beyond any bound on what the game reads, yet free: a sparse file, as `::truncate` makes one, costs nothing
/// however large it claims to be.
inline constexpr off_t FORTY_GIGABYTES = off_t{40} << 30;

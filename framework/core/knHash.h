#pragma once

#include <cstdint>
#include <string_view>

namespace my_hash {

/// The unseeded 64-bit CityHash of a text, as its release 1.0.3 defines it. Later releases give other values.
std::uint64_t hash_string(std::string_view text);

} // namespace my_hash

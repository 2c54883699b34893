#pragma once

#include <string>

/// Where the tests find things. Every path is absolute and ends with a slash.
namespace Paths {

/// The root of the repository.
std::string Source();

/// The folder of the built executables.
std::string Build();

/// The baked game data.
std::string Data();

} // namespace Paths

#pragma once

#include <string>

namespace bake {

/// The SVG elements of the sparks around the level counter at `time`, which runs from 0 to 1 over a seamless loop.
std::string Sparks(double time);

} // namespace bake

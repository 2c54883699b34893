#pragma once

#include "tools/bake/Bitmap.h"

#include <string>
#include <string_view>

namespace bake {

/// Draws an SVG document at `scale` times its own width and height. `origin` is the file that errors name.
Bitmap RenderSvg(std::string_view svg, const std::string& origin, double scale = 1);

Bitmap RenderSvgFile(const std::string& path, double scale = 1);

} // namespace bake

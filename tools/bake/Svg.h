#pragma once

#include "tools/bake/Bitmap.h"

#include <string>
#include <string_view>

namespace bake {

/// Draws an SVG document at its own width and height. `origin` is the file that errors name.
Bitmap RenderSvg(std::string_view svg, const std::string& origin);

Bitmap RenderSvgFile(const std::string& path);

} // namespace bake

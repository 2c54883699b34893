#pragma once

#include <string>
#include <string_view>

namespace bake {

std::string ReadFile(const std::string& path);

/// Makes the folders on the way. The file appears whole or not at all, so an interrupted build keeps no broken output.
void WriteFile(const std::string& path, std::string_view content);

} // namespace bake

#pragma once

#include <string>

namespace bake {

/// Bakes the font `name`, for example "eu", with the characters of the UTF-8 file `charactersPath` and one icon for
/// each drawing of `iconFolder`, which is named after its code point.
void BakeTextFont(const std::string& name, const std::string& facesPath, const std::string& charactersPath,
                  const std::string& iconFolder, const std::string& dataFolder);

/// Bakes a font of digits, `size` hd pixels to the em.
void BakeNumberFont(const std::string& name, int size, const std::string& facesPath, const std::string& dataFolder);

} // namespace bake

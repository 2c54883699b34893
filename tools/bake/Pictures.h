#pragma once

#include <string>

namespace bake {

/// Bakes one drawing as the file `name`.png.
void BakePicture(const std::string& artFolder, const std::string& drawing, const std::string& name,
                 const std::string& dataFolder);

/// Bakes the title of every language, with its tagline from the table of texts.
void BakeTitles(const std::string& artFolder, const std::string& tablePath, const std::string& facesPath,
                const std::string& dataFolder);

/// Bakes the sprite sheet: the list of pictures, the sparkle loop, and the end-of-level letters of every language.
void BakeSheet(const std::string& artFolder, const std::string& tablePath, const std::string& facesPath,
               const std::string& dataFolder);

} // namespace bake

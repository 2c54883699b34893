#pragma once

#include <string>

/// The jobs that bake the folder `art`. Each writes its pictures as drawn into `data`/hd and halved into `data`/sd.
namespace bake {

/// One drawing as the file `name`.png.
void BakePicture(const std::string& art, const std::string& drawing, const std::string& name, const std::string& data);

/// The title of every language, with its tagline from the table `texts` set in the faces of the list `faces`.
void BakeTitles(const std::string& art, const std::string& texts, const std::string& faces, const std::string& data);

/// The sprite sheet: the list of pictures, the sparkle loop, and the end-of-level letters of every language.
void BakeSheet(const std::string& art, const std::string& texts, const std::string& faces, const std::string& data);

} // namespace bake

#pragma once

#include <string>

namespace bake {

/// Checks the table of texts and writes the game's copy, loc/loc.csv.
///
/// Into `extractFolder` goes what other jobs need of it: the characters of each font, as FONT.txt, and the rows that
/// are baked into pictures, as pictures.csv. These are only written when they change, which spares those jobs.
void BakeTexts(const std::string& tablePath, const std::string& facesPath, const std::string& extractFolder,
               const std::string& dataFolder);

} // namespace bake

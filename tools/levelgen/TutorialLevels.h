#pragma once

#include "tools/levelgen/Draft.h"

namespace levelgen {

/// The first levels of the game, composed by hand to go with the tutorial's texts.
std::vector<Draft> GetTutorialLevels();

} // namespace levelgen

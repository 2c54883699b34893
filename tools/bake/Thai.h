#pragma once

#include <string>

namespace bake {

/// The game draws one glyph for each character and shapes nothing, but where a Thai mark belongs depends on its
/// neighbours. So the choice is made here: marks that have to move are swapped for the ready-placed forms that Thai
/// fonts keep at U+F700 to U+F71A. Any other text passes unchanged.
std::u32string PlaceThaiMarks(std::u32string text);

} // namespace bake

#pragma once

#include "engine/system/Geometry.h"

#include <string_view>
#include <vector>

namespace engine {

class BitmapFont;

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

/// A text broken into lines, with the place of every letter.
struct TextLayout {
    struct Letter {
        std::size_t index; ///< Of its character; those that draw nothing take up an index too.
        std::size_t page;
        Rect source; ///< In pixels of the page, y down.
        Rect box;    ///< From the bottom-left corner of the text, y up.
    };

    std::vector<Letter> letters;
    Size size; ///< The widest line by the height of all lines.
    int line_count = 0;
    bool broke_word = false;
};

/// Lays a UTF-8 text out. With a `maxWidth` above 0, lines break where Unicode allows, and a word that is wider than a
/// line breaks between its letters.
TextLayout layOutText(const BitmapFont& font, std::string_view text, TextAlignment alignment, float maxWidth);

} // namespace engine

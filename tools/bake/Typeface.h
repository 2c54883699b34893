#pragma once

#include "tools/bake/Face.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One letter of a line, with any marks that it carries.
struct Letter {
    std::string path; ///< SVG path data. The line starts at x = 0 and stands on y = 0; y points down.
    double left = 0;  ///< The pen's place before the letter.
    double right = 0; ///< The pen's place after it.
};

struct TextLine {
    std::vector<Letter> letters; ///< Without the spaces.
    double width = 0;
};

/// The lettering of one language: the faces of assets/fonts/faces.csv that serve it. A character is drawn by the first
/// of them that has it. A `size` is in pixels to the em.
class Typeface {
public:
    Typeface(std::string listPath, std::string_view language);

    bool Has(char32_t character) const { return _Find(character) != nullptr; }
    const Face& FaceOf(char32_t character) const;
    double Kerning(char32_t first, char32_t second, double size) const;

    /// Sets one line of UTF-8 text as outlines, to go into a drawing.
    TextLine SetLine(std::string_view text, double size) const;

private:
    const Face* _Find(char32_t character) const;

    std::string _list_path;
    std::vector<std::unique_ptr<Face>> _faces;
};

} // namespace bake

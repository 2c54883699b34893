#pragma once

#include "tools/bake/Face.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A line of text as outlines. It starts at x = 0 and stands on y = 0; y points down.
struct TextLine {
    /// SVG path data for each letter with the marks that it carries. Spaces have none.
    std::vector<std::string> letters;
    double width = 0;
};

/// The lettering of one language: the faces of assets/fonts/faces.csv that serve it. A character is drawn by the first
/// of them that has it. A `size` is in pixels to the em.
class Typeface {
public:
    Typeface(std::string facesPath, std::string_view language);

    bool Has(char32_t character) const { return _Find(character) != nullptr; }
    const Face& FaceOf(char32_t character) const;
    double Kerning(char32_t first, char32_t second, double size) const;

    /// Sets one line of UTF-8 text as outlines, to go into a drawing.
    TextLine SetLine(std::string_view text, double size) const;

private:
    const Face* _Find(char32_t character) const;

    std::string _faces_path;
    std::vector<std::unique_ptr<Face>> _faces;
};

} // namespace bake

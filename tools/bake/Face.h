#pragma once

#include "tools/bake/Bitmap.h"

#include <memory>
#include <string>

namespace bake {

/// How a font file is adjusted to sit well beside the others. Lengths are in ems.
struct FaceStyle {
    double scale = 1;
    double width = 1;  ///< Below 1, it narrows the letters.
    double stroke = 0; ///< Added all around with a round pen, which also softens the corners.
    double rise = 0;
};

/// A picture and where its top-left corner lies from the pen's place on the baseline; y points down.
struct Glyph {
    Bitmap picture;
    int left = 0;
    int top = 0;
    double advance = 0;
};

/// One font file. FreeType gives the outlines, and HarfBuzz the kerning, which modern fonts keep where FreeType does
/// not look. A `size` is in pixels to the em.
class Face {
public:
    Face(const std::string& path, const FaceStyle& style);
    ~Face();

    bool Has(char32_t character) const;
    double Advance(char32_t character, double size) const;
    double Kerning(char32_t first, char32_t second, double size) const;

    /// In white.
    Glyph Draw(char32_t character, double size) const;

    /// SVG path data, with the pen at (x, 0).
    std::string Path(char32_t character, double size, double x) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    FaceStyle _style;
};

} // namespace bake

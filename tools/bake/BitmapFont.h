#pragma once

#include "tools/bake/Face.h"

#include <map>
#include <string>
#include <utility>

namespace bake {

/// Glyphs and their kerning, saved as a text `.fnt` file with as many pages as they need. Lengths are in hd pixels.
/// They are all rounded to even numbers, so that the sd font is exactly half and breaks its lines in the same places.
class BitmapFont {
public:
    /// `baseline` is measured from the top of the line.
    BitmapFont(std::string name, int size, int lineHeight, int baseline);

    void Add(char32_t character, const Glyph& glyph);
    void AddKerning(char32_t first, char32_t second, double amount);

    /// Writes hd/fonts/ and sd/fonts/.
    void Save(const std::string& dataFolder) const;

private:
    struct Layout;

    Layout _Pack() const;
    std::string _Describe(const Layout& layout, int divisor) const;
    Bitmap _DrawPage(const Layout& layout, int page) const;

    std::string _name;
    int _size;
    int _line_height;
    int _baseline;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, int> _kernings;
};

} // namespace bake

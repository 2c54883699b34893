#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// A font read from a text ".fnt" file, with the pictures of its pages.
class BitmapFont : public RefCounted {
public:
    struct Glyph {
        Rect rect;   ///< In pixels of its page, y down.
        Vec2 offset; ///< From the pen at the top of the line to the glyph's top-left corner, y down.
        float advance = 0;
        std::size_t page = 0;
    };

    /// Null, after one logged error, when the file or a page is missing or damaged.
    static BitmapFont* load(const std::string& file);

    float getLineHeight() const { return _line_height; }
    const Texture& getPage(std::size_t index) const { return *_pages[index]; }

    /// Null when the font lacks the character.
    const Glyph* findGlyph(char32_t character) const;

    /// What the pen moves in addition when `second` follows `first`.
    float getKerning(char32_t first, char32_t second) const;

private:
    /// Reads the description and lists the page files; false when it is not a whole font.
    bool parse(std::string_view text, std::vector<std::string>& pageFiles);

    float _line_height = 0;
    std::vector<Ref<Texture>> _pages;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kerning;
};

} // namespace engine

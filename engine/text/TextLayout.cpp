#include "engine/text/TextLayout.h"

#include "engine/system/Log.h"
#include "engine/text/BitmapFont.h"

#include <linebreak.h>
#include <utf8cpp/utf8.h>

namespace engine {
namespace {

constexpr char32_t FIRST_ICON = 0x80;
constexpr char32_t LAST_ICON = 0x8B;
constexpr char32_t FIRST_HANGUL = 0xAC00;
constexpr char32_t LAST_HANGUL = 0xD7A3;
/// The line breaker's mark for the end of the text, which Unicode breaks as it does a letter.
constexpr char32_t END_OF_TEXT_MARK = 0xFFFF;

// A line that was measured to fit must still fit after its width has been through a multiplication and a division.
constexpr float WIDTH_TOLERANCE = 0.01f;

struct Character {
    char32_t code = 0;
    const BitmapFont::Glyph* glyph = nullptr;
    float kerning = 0; ///< Against the character before it.
    bool ends_word = false;
    bool ends_letter = true; ///< False when a combining mark follows.

    float advance() const { return glyph ? glyph->advance : 0; }
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// To Unicode the icons are control codes, one of them even a line end, and Korean may break between any two
/// syllables, which in short centred texts reads as a fault. The line breaker takes its end mark inside a text for
/// the end, and aborts the program.
bool breaksLikeALetter(char32_t code) {
    return (code >= FIRST_ICON && code <= LAST_ICON) || (code >= FIRST_HANGUL && code <= LAST_HANGUL) ||
           code == END_OF_TEXT_MARK;
}

void markBreaks(std::vector<Character>& characters) {
    std::vector<utf32_t> codes;
    codes.reserve(characters.size());
    for (const Character& character : characters)
        codes.push_back(breaksLikeALetter(character.code) ? U'A' : character.code);

    std::vector<char> lineBreaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, lineBreaks.data());
    for (std::size_t index = 0; index < characters.size(); ++index) {
        characters[index].ends_word = lineBreaks[index] == LINEBREAK_ALLOWBREAK;
        // A combining mark is a glyph that does not move the pen.
        characters[index].ends_letter = index + 1 == characters.size() || characters[index + 1].advance() > 0;
    }
}

std::vector<Character> readCharacters(const BitmapFont& font, std::string_view text) {
    std::vector<Character> characters;
    char32_t previous = 0;
    for (const char32_t code : utf8::utf8to32(utf8::replace_invalid(text))) {
        const BitmapFont::Glyph* glyph = code >= U' ' ? font.findGlyph(code) : nullptr;
        if (!glyph && code >= U' ')
            log::error("the font has no glyph for \"" + utf8::utf32to8(std::u32string(1, code)) + '"');
        characters.push_back({code, glyph, font.getKerning(previous, code)});
        previous = code;
    }
    return characters;
}

float measure(const std::vector<Character>& characters, std::size_t begin, std::size_t end) {
    float width = 0;
    for (std::size_t index = begin; index < end; ++index)
        width += (index > begin ? characters[index].kerning : 0) + characters[index].advance();
    return width;
}

/// Where the line that starts at `begin` ends: at a line feed, at the end of the text, or where it has to wrap.
std::size_t findLineEnd(const std::vector<Character>& characters, std::size_t begin, float maxWidth, bool& brokeWord) {
    std::size_t afterWord = begin;
    std::size_t afterLetter = begin;
    float width = 0;
    std::size_t index = begin;
    for (; index < characters.size() && characters[index].code != U'\n'; ++index) {
        const Character& character = characters[index];
        width += (index > begin ? character.kerning : 0) + character.advance();
        // Spaces may hang over the edge, and a line takes at least one letter.
        if (maxWidth > 0 && width > maxWidth + WIDTH_TOLERANCE && character.code != U' ' && afterLetter > begin) {
            brokeWord |= afterWord == begin;
            return afterWord > begin ? afterWord : afterLetter;
        }
        if (character.ends_word)
            afterWord = index + 1;
        if (character.ends_letter)
            afterLetter = index + 1;
    }
    return index;
}

std::vector<Line> breakLines(const std::vector<Character>& characters, float maxWidth, bool& brokeWord) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin <= characters.size();) {
        const std::size_t end = findLineEnd(characters, begin, maxWidth, brokeWord);
        std::size_t shownEnd = end;
        while (maxWidth > 0 && shownEnd > begin && characters[shownEnd - 1].code == U' ')
            --shownEnd;
        lines.push_back({begin, shownEnd, measure(characters, begin, shownEnd)});

        const bool wrapped = end < characters.size() && characters[end].code != U'\n';
        begin = wrapped ? end : end + 1;
    }
    return lines;
}

/// `pen` is the top-left corner of the line.
void placeLetters(const std::vector<Character>& characters, const Line& line, Vec2 pen, TextLayout& layout) {
    for (std::size_t index = line.begin; index < line.end; ++index) {
        const Character& character = characters[index];
        pen.x += index > line.begin ? character.kerning : 0;
        if (const BitmapFont::Glyph* glyph = character.glyph; glyph && glyph->rect.size.width > 0) {
            const Vec2 corner{pen.x + glyph->offset.x, pen.y - glyph->offset.y - glyph->rect.size.height};
            layout.letters.push_back({index, glyph->page, glyph->rect, {corner, glyph->rect.size}});
        }
        pen.x += character.advance();
    }
}

/// How much of a line's spare width lies on its left.
float leftShare(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

} // namespace

TextLayout layOutText(const BitmapFont& font, std::string_view text, TextAlignment alignment, float maxWidth) {
    TextLayout layout;
    if (text.empty())
        return layout;

    std::vector<Character> characters = readCharacters(font, text);
    if (maxWidth > 0)
        markBreaks(characters);
    const std::vector<Line> lines = breakLines(characters, maxWidth, layout.broke_word);

    layout.line_count = static_cast<int>(lines.size());
    layout.size = {std::ranges::max(lines, {}, &Line::width).width,
                   font.getLineHeight() * static_cast<float>(lines.size())};
    float top = layout.size.height;
    for (const Line& line : lines) {
        placeLetters(characters, line, {(layout.size.width - line.width) * leftShare(alignment), top}, layout);
        top -= font.getLineHeight();
    }
    // Letters of one page make one draw call.
    std::ranges::stable_sort(layout.letters, {}, &TextLayout::Letter::page);
    return layout;
}

} // namespace engine

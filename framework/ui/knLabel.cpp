/*
 * Splits tagged text into plain letters and a map from letter index to colour, and scales labels
 * to fit a width. setString keeps the raw text and gives the base class the stripped one;
 * getLetterColor then finds a letter's colour in the map. The indexes count UTF-32 letters of the
 * stripped text, which is why a tag is erased before the next one is looked for. A new label
 * colour sends the raw text through the same path again.
 */
#include "framework/ui/knLabel.h"

#include "framework/core/knGenerics.h"
#include "framework/core/knLoc.h"

#include <utf8.h>

using namespace engine;

namespace {

constexpr std::u32string_view OPENING_TAG_START = U"<color=#";
constexpr std::u32string_view CLOSING_TAG = U"</color>";
constexpr std::size_t RGB_DIGITS = 6;
constexpr std::size_t RGBA_DIGITS = 8;
/// In a run's colour, stands for the opacity of the label.
constexpr std::uint8_t OWN_OPACITY = 0;

constexpr float SHRINK_STEP = 0.95f;
/// By then a text is at a hundredth of its size, and is not going to fit.
constexpr int MAX_SHRINK_STEPS = 90;

struct OpeningTag {
    Color4B color;
    std::size_t length;
};

/// Reads the tag that `text` begins with; nothing when the text ends before the tag does.
std::optional<OpeningTag> ReadOpeningTag(std::u32string_view text) {
    const std::u32string_view rest = text.substr(OPENING_TAG_START.size());
    // A bracket right after six digits marks the short form; otherwise eight digits are assumed.
    // "<color=#FF8000>" is thus 8 + 6 + 1 = 15 letters long.
    const std::size_t digits = rest.size() > RGB_DIGITS && rest[RGB_DIGITS] == U'>' ? RGB_DIGITS : RGBA_DIGITS;
    // The text has to reach past the digits, which keeps the channel reads and the returned length
    // within it.
    if (rest.size() <= digits)
        return std::nullopt;
    const auto channel = [&](std::size_t index) {
        const char16_t pair[]{static_cast<char16_t>(rest[2 * index]), static_cast<char16_t>(rest[2 * index + 1])};
        return knGenerics::Hex2CharsToChar(pair);
    };
    return OpeningTag{{channel(0), channel(1), channel(2), digits == RGBA_DIGITS ? channel(3) : OWN_OPACITY},
                      OPENING_TAG_START.size() + digits + 1};
}

/// One element for each letter, as the engine's label counts them.
std::u32string ToLetters(const std::string& text) {
    // The conversion throws on malformed UTF-8, so broken sequences are replaced first and the
    // rest of the text is still shown.
    if (utf8::is_valid(text))
        return utf8::utf8to32(text);
    knLog::Error("couldn't convert to utf16?");
    return utf8::utf8to32(utf8::replace_invalid(text));
}

} // namespace

knLabel* knLabel::create(const std::string& text, TextAlignment alignment, int maxLineWidth, Vec2 imageOffset) {
    return createWithBMFont(knLoc::Get->GetFont(), text, alignment, maxLineWidth, imageOffset);
}

knLabel* knLabel::createWithBMFont(const std::string& fontFile, const std::string& text, TextAlignment alignment,
                                   int maxLineWidth, Vec2 imageOffset) {
    auto* label = make<knLabel>();
    return label->_Init(fontFile, text, alignment, maxLineWidth, imageOffset) ? label : nullptr;
}

bool knLabel::_Init(const std::string& fontFile, const std::string& text, TextAlignment alignment, int maxLineWidth,
                    Vec2 imageOffset) {
    if (!setFont(fontFile, imageOffset))
        return false;
    setAlignment(alignment);
    setMaxLineWidth(static_cast<float>(maxLineWidth));
    setString(text);
    return true;
}

std::string knLabel::ConvertColors(const std::string& text, LetterColors& letterColors, Color3B ownColor) {
    letterColors.clear();
    std::u32string letters = ToLetters(text);

    // For "a<color=#FF0000>b</color>c" the opening tag is found at 1 and erased, which puts the
    // closing tag at 2. The map becomes 1: red, 2: own colour, and the text "abc".
    for (std::size_t start; (start = letters.find(OPENING_TAG_START)) != letters.npos;) {
        const std::optional<OpeningTag> tag = ReadOpeningTag(std::u32string_view(letters).substr(start));
        if (tag) {
            letterColors[start] = tag->color;
            letters.erase(start, tag->length);
        } else {
            // An unfinished tag reaches to the end of the text, so nothing after its start is
            // kept.
            letters.erase(start);
        }

        const std::size_t end = letters.find(CLOSING_TAG);
        if (end == letters.npos) {
            knLog::Error("mismatch <color></color> in %s", text.c_str());
            continue;
        }
        // A run that begins right at this index overwrites the entry, so adjacent runs need no
        // gap.
        letterColors[end] = withAlpha(ownColor, OWN_OPACITY);
        letters.erase(end, CLOSING_TAG.size());
    }

    if (letters.find(CLOSING_TAG) != letters.npos)
        knLog::Error("<color></color> mismatch in %s", text.c_str());
    return utf8::utf32to8(letters);
}

void knLabel::setString(const std::string& text) {
    _raw_text = text;
    Label::setString(ConvertColors(_raw_text, _letter_colors, getColor()));
}

void knLabel::setColor(Color3B color) {
    // The base class has to take the colour first, because setString reads it back through
    // getColor for the ends of runs.
    Label::setColor(color);
    // Only the ends of runs depend on the colour.
    if (!_letter_colors.empty())
        setString(_raw_text);
}

Color4B knLabel::getLetterColor(std::size_t index, Color4B displayed) const {
    // The entry before the first one beyond the index is the one in force. With entries at 1 and
    // 2, letter 0 keeps the displayed colour and letter 5 uses entry 2.
    const auto next = _letter_colors.upper_bound(index);
    if (next == _letter_colors.begin())
        return displayed;
    const Color4B color = std::prev(next)->second;
    return color.a == OWN_OPACITY ? withAlpha(color.rgb(), displayed.a) : color;
}

void knLabel::ScaleToFit(float width, float minScale, float maxScale) {
    if (minScale != UNBOUNDED && maxScale != UNBOUNDED)
        knLog::Error("too much constraint, what's the point in calling this funciton?");

    const float ownWidth = getContentSize().width;
    if (ownWidth == 0) {
        // An empty text fits at any scale.
        if (maxScale != UNBOUNDED)
            setScale(maxScale);
    } else if (maxScale != UNBOUNDED) {
        // A text 200 wide would need 1.5 to fill 300, but an upper bound of 1 leaves it at 1.
        setScale(std::min(width / ownWidth, maxScale));
    } else {
        // A lower bound wins over the fit: 600 into 300 asks for 0.5, and with a bound of 0.7 the
        // text stays wider than `width`.
        setScale(minScale != UNBOUNDED ? std::max(width / ownWidth, minScale) : width / ownWidth);
    }
}

void knLabel::ScaleToFitMultiline(float width, float scale, int maxLines) {
    setMaxLineWidth(0);
    // With wrapping off, the count comes from line feeds alone. Shrinking cannot remove those, so
    // they raise the limit.
    const int linesAllowed = std::max(maxLines, getLineCount());

    for (int step = 0; step <= MAX_SHRINK_STEPS; ++step, scale *= SHRINK_STEP) {
        setScale(scale);
        // The wrap width is in unscaled units: 300 at a scale of 0.5 wraps at 600, so each step
        // leaves more room per line. If no step fits, the last and smallest scale stays.
        setMaxLineWidth(width / scale);
        if (maxLines < 1 || (getLineCount() <= linesAllowed && !hasBrokenWord()))
            return;
    }
}

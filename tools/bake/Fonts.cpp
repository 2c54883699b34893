#include "tools/bake/Fonts.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/BitmapFont.h"
#include "tools/bake/Files.h"
#include "tools/bake/LocTable.h"
#include "tools/bake/Svg.h"
#include "tools/bake/Typeface.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <filesystem>

namespace bake {
namespace {

constexpr int TEXT_SIZE = 96;
constexpr int TEXT_LINE_HEIGHT = 118;
constexpr double NUMBER_LINE_HEIGHT_IN_EMS = 1.2;
constexpr std::u32string_view NUMBER_CHARACTERS = U" 0123456789×/";

/// The scripts from Thai onwards are not kerned, and would make for a great many pairs.
constexpr char32_t FIRST_UNKERNED = 0x0E00;

/// The baseline that centres digits, and so capitals, in the line.
int CentredBaseline(const Typeface& typeface, int size, int lineHeight) {
    const Glyph zero = typeface.FaceOf(U'0').Draw(U'0', size);
    return RoundUp((lineHeight - zero.picture.Height()) / 2 - zero.top, 2);
}

/// Centres a glyph that is narrower than `advance` in that width.
Glyph Widened(Glyph glyph, double advance) {
    if (glyph.advance < advance) {
        glyph.left += static_cast<int>((advance - glyph.advance) / 2);
        glyph.advance = advance;
    }
    return glyph;
}

BitmapFont MakeFont(const std::string& name, const Typeface& typeface, std::u32string_view characters, int size,
                    int lineHeight, double leastDigitAdvance = 0) {
    BitmapFont font(name, size, lineHeight, CentredBaseline(typeface, size, lineHeight));
    // Padded digits stand evenly as they are; the face's kerning would tear a number such as 449 apart.
    const auto isPadded = [&](char32_t code) { return leastDigitAdvance > 0 && code >= U'0' && code <= U'9'; };
    for (char32_t character : characters) {
        Glyph glyph = typeface.FaceOf(character).Draw(character, size);
        font.Add(character, Widened(std::move(glyph), isPadded(character) ? leastDigitAdvance : 0));
    }
    for (char32_t first : characters)
        for (char32_t second : characters)
            if (first < FIRST_UNKERNED && second < FIRST_UNKERNED && !(isPadded(first) && isPadded(second)))
                font.AddKerning(first, second, typeface.Kerning(first, second, size));
    return font;
}

/// Two icons may join, as the bulb and its tube do. Ink that reaches a side is continued past it, because two edges
/// that merely meet both fade when filtered, and show a seam.
Bitmap WithSidesContinued(const Bitmap& icon, int reach) {
    Bitmap wider({icon.Width() + 2 * reach, icon.Height()});
    for (int y = 0; y < wider.Height(); ++y)
        for (int x = 0; x < wider.Width(); ++x)
            wider.At(x, y) = icon.At(std::clamp(x - reach, 0, icon.Width() - 1), y);
    return wider;
}

void AddIcons(BitmapFont& font, const std::string& folder, int baseline) {
    constexpr int OVERLAP = 2;
    constexpr int HEXADECIMAL = 16;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".svg")
            continue;
        const std::string stem = file.path().stem();
        if (stem.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw BakeError(file.path(), "an icon is named after its code point, like 008a.svg");
        const Bitmap icon = RenderSvgFile(file.path());
        // On an even row, so that edges drawn on even rows stay sharp in sd.
        const int top = 2 * ((TEXT_LINE_HEIGHT - icon.Height()) / 4) - baseline;
        font.Add(std::stoi(stem, nullptr, HEXADECIMAL),
                 {WithSidesContinued(icon, OVERLAP), -OVERLAP, top, static_cast<double>(icon.Width())});
    }
}

} // namespace

void BakeTextFont(const std::string& name, const std::string& facesPath, const std::string& charactersPath,
                  const std::string& iconFolder, const std::string& dataFolder) {
    const Language* language = std::ranges::find(LANGUAGES, name, &Language::font);
    if (language == std::end(LANGUAGES))
        throw BakeError(charactersPath, "no language uses the font \"{}\"", name);
    const Typeface typeface(facesPath, language->code);
    // The level's number is scaled to a fixed width, where a narrow "11" would tower over "10".
    const double leastDigitAdvance = typeface.FaceOf(U'2').Advance(U'2', TEXT_SIZE);
    BitmapFont font = MakeFont(name, typeface, utf8::utf8to32(ReadFile(charactersPath)), TEXT_SIZE, TEXT_LINE_HEIGHT,
                               leastDigitAdvance);
    AddIcons(font, iconFolder, CentredBaseline(typeface, TEXT_SIZE, TEXT_LINE_HEIGHT));
    font.Save(dataFolder);
}

void BakeNumberFont(const std::string& name, int size, const std::string& facesPath, const std::string& dataFolder) {
    const int lineHeight = static_cast<int>(size * NUMBER_LINE_HEIGHT_IN_EMS);
    MakeFont(name, Typeface(facesPath, "en"), NUMBER_CHARACTERS, size, lineHeight).Save(dataFolder);
}

} // namespace bake

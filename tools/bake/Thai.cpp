#include "tools/bake/Thai.h"

#include <string_view>

namespace bake {
namespace {

using Letters = std::u32string_view;

constexpr Letters TALL_CONSONANTS = U"ปฝฟฬ";
constexpr Letters DEEP_CONSONANTS = U"ฎฏ";
constexpr Letters TAILED_CONSONANTS = U"ฐญ";
constexpr Letters TAILLESS_CONSONANTS = U"\uF700\uF70F";

// Each list of forms runs parallel to the list of plain marks above it.
constexpr Letters UPPER_VOWELS = U"\u0E31\u0E34\u0E35\u0E36\u0E37\u0E47\u0E4D";
constexpr Letters UPPER_VOWELS_LEFT = U"\uF710\uF701\uF702\uF703\uF704\uF712\uF711";

constexpr Letters LOWER_VOWELS = U"\u0E38\u0E39\u0E3A";
constexpr Letters LOWER_VOWELS_DEEP = U"\uF718\uF719\uF71A";

// A plain tone mark stands high, with room for a vowel beneath it.
constexpr Letters TONES = U"\u0E48\u0E49\u0E4A\u0E4B\u0E4C";
constexpr Letters TONES_LEFT = U"\uF713\uF714\uF715\uF716\uF717";
constexpr Letters TONES_LOW = U"\uF70A\uF70B\uF70C\uF70D\uF70E";
constexpr Letters TONES_LOW_LEFT = U"\uF705\uF706\uF707\uF708\uF709";

// This vowel is written after the tone mark, but its ring goes beneath it.
constexpr char32_t SARA_AM = U'\u0E33';

bool IsAmong(char32_t letter, Letters letters) {
    return letters.find(letter) != Letters::npos;
}

void Swap(char32_t& letter, Letters plain, Letters forms) {
    if (const std::size_t index = plain.find(letter); index != Letters::npos)
        letter = forms[index];
}

} // namespace

std::u32string PlaceThaiMarks(std::u32string text) {
    std::size_t base = 0;
    bool hasUpperVowel = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t& letter = text[i];
        const bool tall = IsAmong(text[base], TALL_CONSONANTS);
        if (IsAmong(letter, UPPER_VOWELS)) {
            hasUpperVowel = true;
            if (tall)
                Swap(letter, UPPER_VOWELS, UPPER_VOWELS_LEFT);
        } else if (IsAmong(letter, LOWER_VOWELS)) {
            Swap(text[base], TAILED_CONSONANTS, TAILLESS_CONSONANTS);
            if (IsAmong(text[base], DEEP_CONSONANTS))
                Swap(letter, LOWER_VOWELS, LOWER_VOWELS_DEEP);
        } else if (IsAmong(letter, TONES)) {
            if (!hasUpperVowel && text[i + 1] != SARA_AM)
                Swap(letter, TONES, tall ? TONES_LOW_LEFT : TONES_LOW);
            else if (tall)
                Swap(letter, TONES, TONES_LEFT);
        } else {
            base = i;
            hasUpperVowel = false;
        }
    }
    return text;
}

} // namespace bake

#include "tools/bake/Lettering.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Typeface.h"

namespace bake {

/// Where a text is centred in its drawing. One that is too wide is set smaller.
struct Lettering::Slot {
    const char* id;
    double centre_x;
    double centre_y;
    double size;
    double max_width;
};

namespace {

/// The popup's pulse runs through the letters on a timetable that has room for no more.
constexpr std::size_t MAX_BANNER_LETTERS = 22;

/// How far the middle of a line lies above its baseline, in ems.
constexpr double HALF_CAPITAL_HEIGHT = 0.34;

} // namespace

std::vector<Values> Lettering::_Set(const Slot& slot) const {
    const TextLine line = Typeface(_faces_path, _language).SetLine(_table.Text(slot.id, _language), slot.size);
    const double scale = std::min(1.0, slot.max_width / line.width);
    const std::string place =
        fmt::format("translate({:.2f} {:.2f}) scale({:.4f})", slot.centre_x - scale * line.width / 2,
                    slot.centre_y + scale * slot.size * HALF_CAPITAL_HEIGHT, scale);
    std::vector<Values> letters;
    for (const std::string& letter : line.letters)
        letters.push_back({{"outline", letter}, {"place", place}});
    return letters;
}

Values Lettering::Tagline() const {
    constexpr Slot TAGLINE{.id = TAGLINE_ID, .centre_x = 720, .centre_y = 478, .size = 60, .max_width = 960};
    Values whole;
    for (const Values& letter : _Set(TAGLINE)) {
        whole["outline"] += letter.at("outline");
        whole["place"] = letter.at("place");
    }
    return whole;
}

std::vector<Values> Lettering::BannerLetters() const {
    constexpr Slot BANNER{.id = BANNER_ID, .centre_x = 792, .centre_y = 112, .size = 120, .max_width = 1100};
    std::vector<Values> letters = _Set(BANNER);
    if (letters.size() > MAX_BANNER_LETTERS)
        throw BakeError(_table.Path(), "\"{}\" has {} letters in {}, and the banner takes {}", BANNER.id,
                        letters.size(), _language, MAX_BANNER_LETTERS);
    return letters;
}

} // namespace bake

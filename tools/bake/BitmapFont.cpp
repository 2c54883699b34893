/*
 * Collects glyphs and kerning, packs them onto pages and writes a text font in two sizes. Add and
 * AddKerning round what they are given, so that all lengths can be halved without a remainder.
 * Save then computes one layout and uses it for both sizes: _DrawPage paints each page, and
 * _Describe writes the same numbers divided by 1 or 2. A glyph that fits on no page raises an
 * error before anything is written.
 */
#include "tools/bake/BitmapFont.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Packer.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Clear pixels inside a glyph's rectangle, so that filtering has an edge to fade to.
constexpr int MARGIN = 2;
/// Between rectangles, so that the smaller mipmaps do not mix neighbours.
constexpr int GAP = 8;
// Keeps the rectangles on even coordinates. Half of GAP is even as well, so the glyphs inside them
// also land on even ones.
constexpr int ALIGNMENT = 2;
// Tried in this order, so the smaller pages must come first.
constexpr Size PAGE_SIZES[] = {{512, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 2048}};

int NearestEven(double value) {
    // Halves round away from zero: 5 becomes 6, 4.9 becomes 4 and -5 becomes -6.
    return 2 * static_cast<int>(std::lround(value / 2));
}

/// Cuts the picture down to its ink and the margin, with even edges.
Glyph Framed(const Glyph& glyph) {
    const double advance = NearestEven(glyph.advance);
    const Rect ink = glyph.picture.InkBounds();
    // A space has no ink but still moves the pen, so its advance is kept with an empty picture.
    if (ink.IsEmpty())
        return {.advance = advance};
    // Moves the edge one pixel further out when it would be odd on the line. With `left` 3 and ink
    // at 4, x is 4 - 2 - 1 = 1, and the glyph starts at 3 + 1 = 4. The frame may reach outside the
    // picture, where Cropped yields clear pixels.
    const int x = ink.x - MARGIN - ((glyph.left + ink.x) & 1);
    const int y = ink.y - MARGIN - ((glyph.top + ink.y) & 1);
    const Rect frame{x, y, RoundUp(ink.x + ink.width + MARGIN - x, 2), RoundUp(ink.y + ink.height + MARGIN - y, 2)};
    return {glyph.picture.Cropped(frame), glyph.left + x, glyph.top + y, advance};
}

} // namespace

struct BitmapFont::Layout {
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    Size page_size;
    int page_count = 0;
    // Also records which glyphs are already packed, which _Pack relies on to fill the next page
    // with the rest.
    std::map<char32_t, Place> places;
};

BitmapFont::BitmapFont(std::string name, int size, int lineHeight, int baseline)
    : _name(std::move(name)), _size(size), _line_height(NearestEven(lineHeight)), _baseline(NearestEven(baseline)) {}

void BitmapFont::Add(char32_t character, const Glyph& glyph) {
    _glyphs[character] = Framed(glyph);
}

void BitmapFont::AddKerning(char32_t first, char32_t second, double amount) {
    // An amount that rounds to 0, such as 0.9, gets no entry.
    if (const int rounded = NearestEven(amount); rounded != 0)
        _kernings[{first, second}] = rounded;
}

void BitmapFont::Save(const std::string& dataFolder) const {
    const Layout layout = _Pack();
    for (int page = 0; page < layout.page_count; ++page)
        _DrawPage(layout, page).SaveHdAndSd(dataFolder, fmt::format("fonts/{}_{}", _name, page));
    WriteFile(fmt::format("{}/hd/fonts/{}.fnt", dataFolder, _name), _Describe(layout, 1));
    WriteFile(fmt::format("{}/sd/fonts/{}.fnt", dataFolder, _name), _Describe(layout, 2));
}

// Starts afresh with each page size until one page holds all the glyphs. If even the largest is
// too small, that page is kept and more of the same size follow. An empty font still gets one
// blank page.
BitmapFont::Layout BitmapFont::_Pack() const {
    const auto fillPage = [&](Layout& layout) {
        std::vector<char32_t> waiting;
        std::vector<Size> sizes;
        for (const auto& [character, glyph] : _glyphs) {
            if (!layout.places.contains(character)) {
                waiting.push_back(character);
                // An empty picture still asks for a rectangle the size of the gap, so spaces get a
                // place too and _Describe can look up every glyph.
                sizes.push_back({glyph.picture.Width() + GAP, glyph.picture.Height() + GAP});
            }
        }
        const auto rects = PackRectangles(sizes, layout.page_size, ALIGNMENT);
        // A rectangle without a value did not fit, and its glyph waits for the next page. Half the
        // gap goes on each side of the picture.
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (rects[i])
                layout.places[waiting[i]] = {layout.page_count, rects[i]->x + GAP / 2, rects[i]->y + GAP / 2};
        ++layout.page_count;
        return std::ranges::any_of(rects, [](const auto& rect) { return rect.has_value(); });
    };

    Layout layout;
    for (Size size : PAGE_SIZES) {
        layout = {size};
        fillPage(layout);
        if (layout.places.size() == _glyphs.size())
            break;
    }
    // A page that takes no glyph at all means that the rest can never fit, and without the error
    // this would loop for ever.
    while (layout.places.size() < _glyphs.size())
        if (!fillPage(layout))
            throw BakeError(_name + ".fnt", "a glyph is larger than a page");
    return layout;
}

Bitmap BitmapFont::_DrawPage(const Layout& layout, int page) const {
    Bitmap picture(layout.page_size);
    for (const auto& [character, place] : layout.places)
        if (place.page == page)
            picture.Paste(_glyphs.at(character).picture, place.x, place.y);
    return picture;
}

std::string BitmapFont::_Describe(const Layout& layout, int divisor) const {
    std::string text =
        fmt::format("info face=\"{}\" size={} unicode=1 padding=0,0,0,0 spacing=0,0\n", _name, _size / divisor);
    text += fmt::format("common lineHeight={} base={} scaleW={} scaleH={} pages={} packed=0\n", _line_height / divisor,
                        _baseline / divisor, layout.page_size.width / divisor, layout.page_size.height / divisor,
                        layout.page_count);
    // The file names must match those that Save gives to the pages.
    for (int page = 0; page < layout.page_count; ++page)
        text += fmt::format("page id={0} file=\"{1}_{0}.png\"\n", page, _name);

    text += fmt::format("chars count={}\n", _glyphs.size());
    for (const auto& [character, glyph] : _glyphs) {
        const Layout::Place& place = layout.places.at(character);
        // `top` counts from the baseline, downwards. With a baseline of 40 and a top of -30,
        // yoffset is 10 in hd and 5 in sd.
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page={} chnl=15\n",
                        static_cast<std::uint32_t>(character), place.x / divisor, place.y / divisor,
                        glyph.picture.Width() / divisor, glyph.picture.Height() / divisor, glyph.left / divisor,
                        (_baseline + glyph.top) / divisor, static_cast<int>(glyph.advance) / divisor, place.page);
    }

    text += fmt::format("kernings count={}\n", _kernings.size());
    for (const auto& [pair, amount] : _kernings)
        text += fmt::format("kerning first={} second={} amount={}\n", static_cast<std::uint32_t>(pair.first),
                            static_cast<std::uint32_t>(pair.second), amount / divisor);
    return text;
}

} // namespace bake

/*
 * Opens one font file in both FreeType and HarfBuzz and applies the face's style to all that it
 * measures or draws. Draw and Path both start from Handles::Outline, which styles a large outline
 * and scales it down; one then rasterizes it, the other writes it as SVG. Advance and Kerning
 * apply the same scale and width, so that spacing agrees with the shapes. Though const, the
 * methods that load a character overwrite the face's one glyph slot, so a Face must not be used
 * from two threads at once.
 */
#include "tools/bake/Face.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Owned.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <cmath>

namespace bake {
namespace {

// FreeType measures in 26.6 and scales in 16.16 fixed point.
constexpr double UNITS_PER_PIXEL = 64;
constexpr double FIXED_ONE = 65536;

/// Outlines are loaded and stroked this large, where fixed point loses nothing, and scaled down afterwards.
constexpr int WORKING_SIZE = 1024;

using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

FT_Outline& OutlineOf(const OwnedGlyph& glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

void Scale(FT_Outline& outline, double x, double y) {
    const FT_Matrix matrix{.xx = std::lround(x * FIXED_ONE), .yy = std::lround(y * FIXED_ONE)};
    FT_Outline_Transform(&outline, &matrix);
}

// FreeType announces where a contour starts but not where it ends, so each start after the first
// closes the contour before it, and Path closes the last. Its y points up and SVG's down, hence
// the minus: the point (96, 64) in 26.6 is written as "1.50 -1.00". Returning 0 lets the
// decomposition go on.
int AppendToPath(void* path, char command, std::initializer_list<const FT_Vector*> points) {
    std::string& text = *static_cast<std::string*>(path);
    if (command == 'M' && !text.empty())
        text += 'Z';
    text += command;
    for (const FT_Vector* point : points)
        text += fmt::format("{:.2f} {:.2f} ", point->x / UNITS_PER_PIXEL, -point->y / UNITS_PER_PIXEL);
    return 0;
}

using Point = const FT_Vector*;
const FT_Outline_Funcs PATH_WRITER{
    .move_to = [](Point to, void* path) { return AppendToPath(path, 'M', {to}); },
    .line_to = [](Point to, void* path) { return AppendToPath(path, 'L', {to}); },
    .conic_to =
        [](Point a, Point to, void* path) {
            return AppendToPath(path, 'Q', {a, to});
        },
    .cubic_to =
        [](Point a, Point b, Point to, void* path) {
            return AppendToPath(path, 'C', {a, b, to});
        },
};

} // namespace

// Members are destroyed in reverse order, so the face is released before the library it belongs
// to. Keep the library declared first.
struct Face::Handles {
    std::string path;
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<hb_font_t*, hb_font_destroy> shaper;

    void Check(FT_Error error) const {
        if (error)
            throw BakeError(path, "FreeType cannot read this font (error {}); is its package installed?", error);
    }

    // Without hinting, outlines scale evenly from the working size; without embedded bitmaps, a
    // scalable font yields an outline. The returned slot belongs to the face and holds this
    // character only until the next load.
    FT_GlyphSlot Load(char32_t character) const {
        Check(FT_Load_Char(face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
        return face->glyph;
    }

    OwnedGlyph Stroked(const OwnedGlyph& plain, double radius) const {
        FT_Stroker stroker = nullptr;
        Check(FT_Stroker_New(library.get(), &stroker));
        const Owned<FT_Stroker, FT_Stroker_Done> owned(stroker);
        FT_Stroker_Set(stroker, std::lround(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // FreeType replaces this pointer with a new glyph. As it is told not to destroy the old
        // one, the plain glyph stays with its owner.
        FT_Glyph glyph = plain.get();
        Check(FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ false));
        return OwnedGlyph(glyph);
    }

    OwnedGlyph Outline(char32_t character, const FaceStyle& style, double size) const {
        constexpr double EM = WORKING_SIZE * UNITS_PER_PIXEL;
        FT_Glyph loaded = nullptr;
        Check(FT_Get_Glyph(Load(character), &loaded));
        OwnedGlyph glyph(loaded);
        // The style's scale comes before the stroke, so narrowed letters still get a pen that is
        // round and equally thick all around.
        Scale(OutlineOf(glyph), style.scale * style.width, style.scale);
        if (style.stroke > 0)
            glyph = Stroked(glyph, style.stroke * EM);
        // A letter moves right to make room for its stroke. A mark moves back from the next letter, which may lean
        // over it, and further from its own, whose tail may reach up beside it. Two strokes narrow each of those gaps.
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        // The slot still holds the metrics of the character just loaded, without scale or stroke.
        // A zero advance is what tells a combining mark from a letter.
        const bool isMark = metrics.horiAdvance == 0;
        const double right = isMark ? -3 * style.stroke : style.stroke;
        // The sign follows the mark's top edge: with a stroke of 0.01, a mark above the baseline
        // rises by 0.04 em and one wholly below it sinks by as much.
        const double up = style.rise + (isMark ? std::copysign(4 * style.stroke, metrics.horiBearingY) : 0);
        FT_Outline_Translate(&OutlineOf(glyph), std::lround(right * EM), std::lround(up * EM));
        Scale(OutlineOf(glyph), size / WORKING_SIZE, size / WORKING_SIZE);
        return glyph;
    }
};

Face::Face(const std::string& path, const FaceStyle& style) : _handles(std::make_unique<Handles>()), _style(style) {
    _handles->path = path;
    FT_Library library = nullptr;
    // Each handle is stored as soon as it exists, so a later failure in this constructor still
    // releases it.
    _handles->Check(FT_Init_FreeType(&library));
    _handles->library.reset(library);
    FT_Face face = nullptr;
    _handles->Check(FT_New_Face(library, path.c_str(), 0, &face));
    _handles->face.reset(face);
    _handles->Check(FT_Set_Pixel_Sizes(face, 0, WORKING_SIZE));

    // HarfBuzz objects are reference counted: the font keeps the face, and the face the file,
    // after these locals let go. No scale is set, so the font measures in its own design units.
    const Owned<hb_blob_t*, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    _handles->shaper.reset(hb_font_create(tables.get()));
}

Face::~Face() = default;

bool Face::Has(char32_t character) const {
    if (FT_Get_Char_Index(_handles->face.get(), character) == 0)
        return false;
    // Some fonts list characters that they leave blank.
    return character == U' ' || character == U'\u00A0' || _handles->Load(character)->outline.n_points > 0;
}

double Face::Advance(char32_t character, double size) const {
    // An advance of half an em with a stroke of 0.02, unscaled at size 100, gives (0.5 + 0.04) *
    // 100 = 54 pixels. Marks stay at zero, stroke or not, so that they do not move the pen.
    const double ems = _handles->Load(character)->advance.x / (WORKING_SIZE * UNITS_PER_PIXEL);
    return ems > 0 ? (ems * _style.scale * _style.width + 2 * _style.stroke) * size : 0;
}

double Face::Kerning(char32_t first, char32_t second, double size) const {
    const std::uint32_t pair[] = {first, second};
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair, std::size(pair), 0, std::size(pair));
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would merge the pair into one glyph, whose advance says nothing about kerning.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    double units = 0;
    // Kerning is what shaping added to the glyphs' own advances; by now, codepoint holds a glyph
    // index. If 600 and 600 become 560 and 600, the sum is -40, or -4 pixels at size 100 in an
    // unstyled face of 1000 units to the em.
    for (unsigned i = 0; i < count; ++i)
        units += places[i].x_advance - hb_font_get_glyph_h_advance(_handles->shaper.get(), glyphs[i].codepoint);
    return units / _handles->face->units_per_EM * _style.scale * _style.width * size;
}

Glyph Face::Draw(char32_t character, double size) const {
    const OwnedGlyph outline = _handles->Outline(character, _style, size);
    FT_Glyph rendered = outline.get();
    _handles->Check(FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ false));
    const OwnedGlyph owned(rendered);

    const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(rendered);
    Bitmap picture({static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)});
    // Rows lie pitch bytes apart, which may be more than the width. Coverage becomes the alpha of
    // a white pixel.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {255, 255, 255, drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]};
    return {std::move(picture), drawn.left, -drawn.top, Advance(character, size)};
}

std::string Face::Path(char32_t character, double size, double x) const {
    const OwnedGlyph glyph = _handles->Outline(character, _style, size);
    FT_Outline_Translate(&OutlineOf(glyph), std::lround(x * UNITS_PER_PIXEL), 0);
    std::string path;
    _handles->Check(FT_Outline_Decompose(&OutlineOf(glyph), &PATH_WRITER, &path));
    // A blank character has no contours and gives an empty path, not a lone Z.
    return path.empty() ? path : path + 'Z';
}

} // namespace bake

/*
 * Picks a face for each character of one language and turns lines of text into SVG outlines. The
 * constructor fills _faces in table order and _Find walks them in that order, so the order of the
 * rows decides which font wins. Kerning and SetLine reach their faces through FaceOf, which throws
 * when no face has the character.
 */
#include "tools/bake/Typeface.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Commands.h"
#include "tools/bake/Csv.h"
#include "tools/bake/Thai.h"

#include <utf8cpp/utf8.h>

#include <span>

namespace bake {
namespace {

enum Column { Name, File, OnlyFor, Scale, Width, Stroke, Rise, ColumnCount };

} // namespace

Typeface::Typeface(std::string facesPath, std::string_view language) : _faces_path(std::move(facesPath)) {
    const std::vector<CsvRow> rows = ReadCsv(_faces_path);
    if (rows.empty())
        throw BakeError(_faces_path, "is empty");
    // Row 0 is skipped. subspan(1) needs at least one row, hence the check for an empty table
    // before it.
    for (const CsvRow& row : std::span(rows).subspan(1)) {
        if (row.size() != ColumnCount)
            throw BakeError(_faces_path, "\"{}\" needs {} cells", row[Name], static_cast<int>(ColumnCount));
        // An empty OnlyFor cell lets the face serve every language.
        if (!row[OnlyFor].empty() && row[OnlyFor] != language)
            continue;
        const auto number = [&](Column column) { return ParseNumber(row[column], _faces_path); };
        const FaceStyle style{number(Scale), number(Width), number(Stroke), number(Rise)};
        _faces.push_back(std::make_unique<Face>(row[File], style));
    }
}

const Face& Typeface::FaceOf(char32_t character) const {
    const Face* face = _Find(character);
    if (!face)
        throw BakeError(_faces_path, "no font has U+{:04X}", static_cast<std::uint32_t>(character));
    return *face;
}

double Typeface::Kerning(char32_t first, char32_t second, double size) const {
    const Face& face = FaceOf(first);
    // A glyph without advance counts as a mark. Pairs with a mark, or from two different faces,
    // get no kerning.
    const bool isMark = face.Advance(first, size) == 0 || FaceOf(second).Advance(second, size) == 0;
    return &face == &FaceOf(second) && !isMark ? face.Kerning(first, second, size) : 0;
}

TextLine Typeface::SetLine(std::string_view text, double size) const {
    TextLine line;
    char32_t previous = 0;
    // The forms that PlaceThaiMarks swaps in are looked up like other characters, so some face has
    // to have them.
    for (char32_t character : PlaceThaiMarks(utf8::utf8to32(text))) {
        if (previous)
            line.width += Kerning(previous, character, size);
        previous = character;

        const Face& face = FaceOf(character);
        const double advance = face.Advance(character, size);
        const std::string path = face.Path(character, size, line.width);
        // A mark joins the last outlined letter. At the start of a line it becomes an entry of its
        // own.
        if (advance == 0 && !line.letters.empty())
            line.letters.back() += path;
        else if (!path.empty())
            line.letters.push_back(path);
        line.width += advance;
    }
    return line;
}

const Face* Typeface::_Find(char32_t character) const {
    for (const auto& face : _faces)
        if (face->Has(character))
            return face.get();
    return nullptr;
}

} // namespace bake

/*
 * Reads a font description line by line into glyph and kerning tables, then loads the textures of
 * its pages. load() has parse() check the whole text first, and only then fetches the textures, in
 * the order of the page lines, so that a glyph's page number is an index into _pages.
 */
#include "engine/text/BitmapFont.h"

#include "engine/assets/TextureCache.h"
#include "engine/system/Director.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <charconv>

namespace engine {
namespace {

/// One line of a font file: a word, then pairs such as `x=12` or `file="eu_0.png"`.
class Record {
public:
    explicit Record(std::string_view line) : _line(line) {}

    // A line without a space is all kind, and an empty line has an empty kind, which parse()
    // passes over.
    std::string_view kind() const { return _line.substr(0, _line.find(' ')); }

    /// Whether every number asked for so far was there.
    bool isWhole() const { return _whole; }

    // Reading stops at the first character that is no part of the number, so the rest of the line
    // does no harm: `12 y=3` gives 12. A missing or malformed value, or an infinite one, gives a
    // record that is not whole.
    float number(const std::string& key) {
        const std::string_view text = valueOf(key);
        float value = 0;
        _whole &=
            std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() && std::isfinite(value);
        return value;
    }

    // A minus sign or a value too large for unsigned also makes the record not whole.
    unsigned index(const std::string& key) {
        const std::string_view text = valueOf(key);
        unsigned value = 0;
        _whole &= std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
        return value;
    }

    std::string_view quoted(const std::string& key) const {
        const std::string_view text = valueOf(key);
        // For `"eu_0.png"` the closing quote is at 9, so 8 characters are taken from position 1.
        return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
    }

private:
    std::string_view valueOf(const std::string& key) const {
        // The space and the equals sign make the key match as a whole: ` x=` is not found in `
        // xoffset=4`.
        const std::string marker = ' ' + key + '=';
        const std::size_t at = _line.find(marker);
        return at != std::string_view::npos ? _line.substr(at + marker.size()) : std::string_view();
    }

    // Points into the text being parsed, so a record must not outlive it.
    std::string_view _line;
    bool _whole = true;
};

} // namespace

BitmapFont* BitmapFont::load(const std::string& file) {
    auto* font = make<BitmapFont>();
    const std::optional<Bytes> bytes = files::read(file);
    std::vector<std::string> pageFiles;
    if (!bytes || !font->parse(std::string(bytes->begin(), bytes->end()), pageFiles)) {
        log::error("cannot read the font " + file);
        return nullptr;
    }

    // Pages are looked for beside the font: "fonts/eu.fnt" gives "fonts/". Without a slash, npos +
    // 1 wraps to 0 and the folder is empty.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    for (const std::string& page : pageFiles) {
        Texture* texture = Director::get().getTextures().load(folder + page);
        if (!texture)
            return nullptr;
        font->_pages.emplace_back(texture);
    }
    return font;
}

bool BitmapFont::parse(std::string_view text, std::vector<std::string>& pageFiles) {
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a line feed, and then size + 1 would go past the end of the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        Record record(line);
        if (record.kind() == "common") {
            _line_height = record.number("lineHeight");
        } else if (record.kind() == "page") {
            // Ids must run 0, 1, 2 in the order of the lines, because the id serves as the
            // position in the list.
            if (record.index("id") != pageFiles.size())
                return false;
            pageFiles.emplace_back(record.quoted("file"));
        } else if (record.kind() == "char") {
            // A later line for the same character replaces the earlier one.
            _glyphs[record.index("id")] = {
                {{record.number("x"), record.number("y")}, {record.number("width"), record.number("height")}},
                {record.number("xoffset"), record.number("yoffset")},
                record.number("xadvance"),
                record.index("page")};
        } else if (record.kind() == "kerning") {
            _kerning[{record.index("first"), record.index("second")}] = record.number("amount");
        }
        if (!record.isWhole())
            return false;
    }
    // Page numbers are checked at the end, as a page line may follow the characters that use it.
    // getPage() relies on this, since it does not check its index.
    return _line_height > 0 && !_glyphs.empty() &&
           std::ranges::all_of(_glyphs, [&](const auto& entry) { return entry.second.page < pageFiles.size(); });
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found != _glyphs.end() ? &found->second : nullptr;
}

// The order of the pair counts, and a pair that is not listed adds 0.
float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto found = _kerning.find({first, second});
    return found != _kerning.end() ? found->second : 0;
}

} // namespace engine

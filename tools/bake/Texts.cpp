/*
 * Gathers the characters that each font needs, checks that the typefaces have them, and writes
 * them out with the table of texts. Languages that use the same font add to one set. All languages
 * are collected before the first file is written, so a missing character stops the run with the
 * output untouched. Thai marks are placed the same way for the collection and for the final table,
 * so both hold the same characters.
 */
#include "tools/bake/Texts.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Lettering.h"
#include "tools/bake/LocTable.h"
#include "tools/bake/Thai.h"
#include "tools/bake/Typeface.h"

#include <utf8cpp/utf8.h>

#include <filesystem>
#include <map>
#include <set>

namespace bake {
namespace {

using Characters = std::set<char32_t>;

/// What the game writes without asking the table: numbers, sizes, versions and the errors of the platform.
Characters CommonCharacters() {
    // The multiplication sign lies outside the printable ASCII range that the loop adds.
    Characters characters{U'×'};
    for (char32_t character = U' '; character <= U'~'; ++character)
        characters.insert(character);
    return characters;
}

// A character is looked up only when it is new to the set, so an error names the first text that
// brought it in. Line breaks are never collected.
void CollectCharacters(const LocTable& table, std::string_view language, const Typeface& typeface, Characters& into) {
    for (const std::string& id : table.Ids()) {
        for (char32_t character : PlaceThaiMarks(utf8::utf8to32(table.Text(id, language)))) {
            if (character != U'\n' && into.insert(character).second && !typeface.Has(character))
                throw BakeError(table.Path(), "\"{}\" in {}: no font has \"{}\" (U+{:04X})", id, language,
                                utf8::utf32to8(std::u32string{character}), static_cast<std::uint32_t>(character));
        }
    }
}

// A file with the same content is not touched and keeps its modification time.
void WriteIfChanged(const std::string& path, const std::string& content) {
    if (!std::filesystem::exists(path) || ReadFile(path) != content)
        WriteFile(path, content);
}

} // namespace

void BakeTexts(const std::string& tablePath, const std::string& facesPath, const std::string& extractFolder,
               const std::string& dataFolder) {
    const LocTable table(tablePath);
    std::map<std::string_view, Characters> fonts;
    for (const Language& language : LANGUAGES) {
        // The common characters go in when a font is first met, and try_emplace leaves the set
        // alone after that.
        Characters& characters = fonts.try_emplace(language.font, CommonCharacters()).first->second;
        CollectCharacters(table, language.code, Typeface(facesPath, language.code), characters);
    }

    // A set is sorted, so the same characters give the same file whatever order the texts come in.
    for (const auto& [font, characters] : fonts)
        WriteIfChanged(fmt::format("{}/{}.txt", extractFolder, font),
                       utf8::utf32to8(std::u32string(characters.begin(), characters.end())));
    // This extract holds just the texts that are drawn into pictures, without placing Thai marks.
    WriteIfChanged(extractFolder + "/pictures.csv", table.Extract({Lettering::TAGLINE_ID, Lettering::BANNER_ID}));
    WriteFile(dataFolder + "/loc/loc.csv", utf8::utf32to8(PlaceThaiMarks(utf8::utf8to32(table.Extract(table.Ids())))));
}

} // namespace bake

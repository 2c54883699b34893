/*
 * Loads the translation table from CSV and checks it as a whole in the constructor, so that later
 * lookups can index cells without checking them. The header ties the columns to LANGUAGES, then
 * the cells of each row are checked, and only then is each translation compared with its English.
 * The checks use the same _Row and Text as callers do, which is why their order matters.
 */
#include "tools/bake/LocTable.h"

#include "tools/bake/BakeError.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace bake {
namespace {

constexpr std::size_t ID_COLUMN = 1;
constexpr std::size_t FIRST_LANGUAGE_COLUMN = 2;
constexpr std::size_t NB_COLUMNS = FIRST_LANGUAGE_COLUMN + std::size(LANGUAGES);
constexpr std::size_t MAX_CELL_BYTES = 1023; // The limit of the game's reader.

// A bracket without its partner matches alone, so a tag broken in translation shows up as a
// difference.
const std::regex TAG("<[^<>]*>|[<>]");
// Takes a percent sign up to the next letter or percent sign: "%d of %02d" gives "%d" and "%02d".
// A bare sign counts too, as "100% sure" gives "% s".
const std::regex CONVERSION("%[^a-zA-Z%]*[a-zA-Z%]?");

using Marks = std::vector<std::string>;

Marks FindAll(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

/// Sorted, as word order is the translator's business.
Marks Tags(const std::string& text) {
    Marks tags = FindAll(text, TAG);
    std::ranges::sort(tags);
    return tags;
}

CsvRow Header() {
    CsvRow header{"note", "id"};
    for (const Language& language : LANGUAGES)
        header.emplace_back(language.code);
    return header;
}

} // namespace

LocTable::LocTable(std::string path) : _path(std::move(path)), _rows(ReadCsv(_path)) {
    // Text finds a cell by its language's position in LANGUAGES, so a missing or reordered column
    // would silently return another language.
    if (_rows.empty() || _rows.front() != Header())
        throw BakeError(_path, "the first row must read {}", fmt::join(Header(), ","));
    _rows.erase(_rows.begin());
    // Rows without an id, such as blank lines, are dropped. The code below reads the id cell of
    // those that remain without checking that it exists.
    std::erase_if(_rows, [](const CsvRow& row) { return row.size() <= ID_COLUMN || row[ID_COLUMN].empty(); });

    // This loop must finish first: _CheckTranslation reads the English cell and may read the
    // day_mon_order row, which can stand anywhere in the table.
    for (const CsvRow& row : _rows)
        _CheckCells(row);
    for (const std::string& id : Ids())
        for (const Language& language : LANGUAGES)
            _CheckTranslation(id, language.code);
}

std::vector<std::string> LocTable::Ids() const {
    std::vector<std::string> ids;
    for (const CsvRow& row : _rows)
        ids.push_back(row[ID_COLUMN]);
    return ids;
}

const std::string& LocTable::Text(std::string_view id, std::string_view language) const {
    const Language* found = std::ranges::find(LANGUAGES, language, &Language::code);
    if (found == std::end(LANGUAGES))
        throw BakeError(_path, "there is no language \"{}\"", language);
    // "fr" is at index 1 of LANGUAGES, so its text is in column 3. The reference points into the
    // table and lives no longer than it.
    return _Row(id)[FIRST_LANGUAGE_COLUMN + (found - LANGUAGES)];
}

std::string LocTable::Extract(const std::vector<std::string>& ids) const {
    std::string table = FormatCsv(Header());
    for (const std::string& id : ids) {
        // This is a copy, so clearing the note leaves the table itself untouched.
        CsvRow row = _Row(id);
        row.front().clear();
        table += FormatCsv(row);
    }
    return table;
}

const CsvRow& LocTable::_Row(std::string_view id) const {
    const auto row = std::ranges::find_if(_rows, [&](const CsvRow& cells) { return cells[ID_COLUMN] == id; });
    if (row == _rows.end())
        throw BakeError(_path, "there is no id \"{}\"", id);
    return *row;
}

void LocTable::_CheckCells(const CsvRow& row) const {
    const std::string& id = row[ID_COLUMN];
    // _Row returns the first row with this id, so a later duplicate finds an address other than
    // its own.
    if (&_Row(id) != &row)
        throw BakeError(_path, "\"{}\" has two rows", id);
    if (row.size() > NB_COLUMNS)
        throw BakeError(_path, "\"{}\" has too many cells; a text with a comma needs quotes", id);
    for (std::size_t column = FIRST_LANGUAGE_COLUMN; column < NB_COLUMNS; ++column) {
        const std::string_view language = LANGUAGES[column - FIRST_LANGUAGE_COLUMN].code;
        if (column >= row.size() || row[column].empty())
            throw BakeError(_path, "\"{}\" in {}: the translation is missing", id, language);
        if (row[column].size() > MAX_CELL_BYTES)
            throw BakeError(_path, "\"{}\" in {}: {} bytes, but a cell holds {}", id, language, row[column].size(),
                            MAX_CELL_BYTES);
    }
}

void LocTable::_CheckTranslation(const std::string& id, std::string_view language) const {
    const std::string& text = Text(id, language);
    const std::string& english = Text(id, "en");
    if (Tags(text) != Tags(english))
        throw BakeError(_path, "\"{}\" in {}: the tags are [{}], but the English has [{}]", id, language,
                        fmt::join(Tags(text), " "), fmt::join(Tags(english), " "));

    // Unlike tags, conversions are compared in order, because printf-style arguments are matched
    // by position.
    Marks expected = FindAll(english, CONVERSION);
    // Here the order depends on the language's own day_mon_order, not on the English text. English
    // goes through this check as well, so its two rows must also agree.
    if (id == "day_mon")
        expected = _PutsDayFirst(language) ? Marks{"%d", "%s"} : Marks{"%s", "%d"};
    if (const Marks conversions = FindAll(text, CONVERSION); conversions != expected)
        throw BakeError(_path, "\"{}\" in {}: the conversions are [{}], but must be [{}]", id, language,
                        fmt::join(conversions, " "), fmt::join(expected, " "));
}

bool LocTable::_PutsDayFirst(std::string_view language) const {
    const std::string& order = Text("day_mon_order", language);
    if (order != "day_mon" && order != "mon_day")
        throw BakeError(_path, "\"day_mon_order\" in {}: must be day_mon or mon_day, untranslated", language);
    return order == "day_mon";
}

} // namespace bake

/*
 * Turns the rows that the base parser hands to ReadLine into entries of the caller's map. Row 0
 * settles the column to read, falling back to English, and the later rows rely on it, so the
 * header has to come first. Load sets the language and the target before parsing, and returns the
 * language that the header left.
 */
#include "framework/core/knTextCSVParser.h"

#include "framework/core/knLoc.h"

namespace {

constexpr std::size_t ID_COLUMN = 1;

constexpr knLanguage LONGEST_TEXT_CANDIDATES[] = {knLanguage::French,  knLanguage::Italian,    knLanguage::German,
                                                  knLanguage::Spanish, knLanguage::Portuguese, knLanguage::Dutch};

// A row may end before the column asked for; the missing cell counts as empty.
std::string CellAt(const std::vector<std::string>& cells, std::size_t column) {
    return column < cells.size() ? cells[column] : std::string();
}

std::string TextAt(const std::vector<std::string>& cells, std::size_t column) {
    return knLoc::Get ? knLoc::Get->ParseLoc(CellAt(cells, column)) : CellAt(cells, column);
}

} // namespace

knLanguage knTextCSVParser::Load(knLanguage language, const std::string& path, Texts& texts) {
    _language = language;
    _texts = &texts;
    _whole = true;
    // The base's Load has to be the left operand: the header check may clear _whole while it runs,
    // and the flag is read only afterwards.
    _whole = knCSVParser::Load(path) && _whole;
    return _language;
}

void knTextCSVParser::ReadLine(int row, const std::vector<std::string>& cells) {
    if (row == 0)
        _ReadHeader(cells);
    else if (const std::string id = CellAt(cells, ID_COLUMN); !id.empty())
        (*_texts)[id] = _ChooseText(id, cells);
}

void knTextCSVParser::_ReadHeader(const std::vector<std::string>& cells) {
    if (CellAt(cells, knLoc::GetColumnFromLanguage(knLanguage::English)) !=
        knLoc::GetLanguageAsString(knLanguage::English))
        _whole = false;
    if (CellAt(cells, knLoc::GetColumnFromLanguage(_language)) != knLoc::GetLanguageAsString(_language))
        _language = knLanguage::English;
    _column = knLoc::GetColumnFromLanguage(_language);
}

std::string knTextCSVParser::_ChooseText(const std::string& id, const std::vector<std::string>& cells) const {
    std::string text = TextAt(cells, _column);
    if (!_longest)
        return text;

    // This row is a setting, not a text.
    if (id == "day_mon_order")
        return "day_mon";
    for (const knLanguage language : LONGEST_TEXT_CANDIDATES) {
        std::string candidate = TextAt(cells, knLoc::GetColumnFromLanguage(language));
        // Lengths are in bytes, not letters. On a tie the earlier text stays.
        if (candidate.size() > text.size())
            text = std::move(candidate);
    }
    return text;
}

/*
 * Answers requests for texts, dates, periods and fonts in the current language. One constant table
 * ties each language to its code, column and font, and the static getters search it. LoadCSV fills
 * the map that GetText reads, and the formatting methods all go through GetText. The language and
 * the secondary fonts belong before loading: _step tells whether it has begun, and a late call is
 * reported but still carried out.
 */
#include "framework/core/knLoc.h"

#include "engine/system/Device.h"
#include "framework/core/knGenerics.h"
#include "framework/core/knTextCSVParser.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* TABLE_FILE = "loc/loc.csv";
constexpr float EXPECTED_LOAD_TIME = 1.5f;

struct LanguageInfo {
    knLanguage language;
    const char* code;
    std::size_t column;
    const char* font;
};

// English must stay first, because FindLanguage falls back on the first row. The order of the rows
// is also the order of GetLanguages. Columns are independent of it: Dutch is the seventh row but
// has column 12.
constexpr LanguageInfo LANGUAGES[] = {
    {knLanguage::English, "en", 2, "eu"},    {knLanguage::French, "fr", 3, "eu"},
    {knLanguage::Italian, "it", 4, "eu"},    {knLanguage::German, "de", 5, "eu"},
    {knLanguage::Spanish, "es", 6, "eu"},    {knLanguage::Portuguese, "pt", 7, "eu"},
    {knLanguage::Dutch, "nl", 12, "eu"},     {knLanguage::Russian, "ru", 8, "ru"},
    {knLanguage::Japanese, "ja", 9, "ja"},   {knLanguage::Chinese, "zh", 10, "zh"},
    {knLanguage::Korean, "ko", 11, "ko"},    {knLanguage::Turkish, "tr", 13, "tr"},
    {knLanguage::Norwegian, "no", 14, "nd"}, {knLanguage::Polish, "pl", 16, "nd"},
    {knLanguage::Danish, "da", 15, "nd"},    {knLanguage::Thai, "th", 17, "th"},
};

/// The language whose `field` has that value, or else English.
template <class Field, class Value>
const LanguageInfo& FindLanguage(Field LanguageInfo::*field, const Value& value) {
    // When the field is `code`, the value must be a string_view or a string, so that characters
    // are compared; two plain pointers would be compared by address.
    const auto found = std::ranges::find_if(LANGUAGES, [&](const LanguageInfo& info) { return info.*field == value; });
    return found != std::end(LANGUAGES) ? *found : LANGUAGES[0];
}

const LanguageInfo& InfoOf(knLanguage language) {
    return FindLanguage(&LanguageInfo::language, language);
}

// Polish, whose font is "nd", gets "fonts/nd.fnt".
std::string FontPath(const std::string& name) {
    return "fonts/" + name + ".fnt";
}

} // namespace

// The one empty entry holds the main font's place, so secondary fonts added before the table is
// read start at index 1.
knLoc::knLoc() : knContent(TABLE_FILE, true, EXPECTED_LOAD_TIME), knSingleton(this), _fonts(1) {}

bool knLoc::LoadCSV(knLanguage language) {
    knTextCSVParser parser(_longest);
    // The language that the parser returns replaces the requested one and picks the font, so that
    // texts and font belong together.
    _language = parser.Load(InfoOf(language).language, TABLE_FILE, _texts);
    _fonts[MAIN_FONT] = FontPath(GetFontFromLanguage(_language));
    _table_read = parser.IsWhole();
    if (!_table_read)
        knLog::Error("cannot read the text table %s", TABLE_FILE);
    return _table_read;
}

const std::string& knLoc::GetText(std::string_view id) const {
    static const std::string unknown = "--UNKNOWN ID--";
    // The map's transparent comparison looks up the view without building a string. The result
    // refers to the map's own entry, so it mustn't be kept across a new reading of the table.
    if (const auto found = _texts.find(id); found != _texts.end())
        return found->second;
    // A view needn't end in a null character, which %s requires, hence the copy.
    knLog::Error("unknown id %s", std::string(id).c_str());
    return unknown;
}

std::string knLoc::Format(std::string_view id, std::initializer_list<knPatternArgument> arguments) const {
    return knFormatPattern(GetText(id), arguments);
}

std::string knLoc::FormatDateDayMonth(int day, int month) const {
    // Months count from 0 but the ids from 1: month 0 asks for "month1".
    return _FormatDate(day, knFormat("month%d", month + 1));
}

std::string knLoc::FormatDateDayMon(int day, int month) const {
    return _FormatDate(day, knFormat("month_abbr%d", month + 1));
}

std::string knLoc::_FormatDate(int day, const std::string& monthId) const {
    const std::string& month = GetText(monthId);
    // Any order text but "day_mon" puts the month first. The arguments change places, so the
    // language's "day_mon" pattern must expect them in that order, such as "%d %s" for day 5 and
    // "May".
    return GetText("day_mon_order") == "day_mon" ? Format("day_mon", {day, month}) : Format("day_mon", {month, day});
}

std::string knLoc::Duration(std::string_view period) const {
    // The shortest period has three characters: P, a digit and a unit. The size test comes first
    // because front() needs a text that isn't empty.
    if (period.size() < 3 || period.front() != 'P')
        return {};
    int count = 0;
    // Reading stops at the first character that isn't a digit, so "P7D" gives 7. With no number at
    // all, count stays 0.
    std::from_chars(period.data() + 1, period.data() + period.size(), count);

    // Zero takes the singular, as one does.
    if (period.back() == 'D')
        return Format(count < 2 ? "day" : "days", {count});
    if (period.back() == 'M')
        return Format(count < 2 ? "month" : "months", {count});
    return {};
}

void knLoc::SetLanguage(knLanguage language) {
    if (_step != Step::NotStarted)
        knLog::Error("too late to change language");
    // Goes through the table, so an unsupported number is stored as English.
    _language = InfoOf(language).language;
    _language_set = true;
}

knLanguage knLoc::GetLanguage() const {
    // Only SetLanguage sets this flag; calling LoadCSV directly doesn't.
    if (_language_set)
        return _language;
    knLog::Error("language not set");
    return knLanguage::English;
}

const std::vector<knLanguage>& knLoc::GetLanguages() {
    static const std::vector<knLanguage> languages = [] {
        std::vector<knLanguage> list;
        for (const LanguageInfo& info : LANGUAGES)
            list.push_back(info.language);
        return list;
    }();
    return languages;
}

knLanguage knLoc::GetSystemLanguage() {
    // The user's order decides, not the table's: with "de" before "en", German wins. Codes must
    // match in full.
    for (const std::string& code : engine::device::getLanguageCodes()) {
        const auto known = std::ranges::find_if(LANGUAGES, [&](const LanguageInfo& info) { return code == info.code; });
        if (known != std::end(LANGUAGES))
            return known->language;
    }
    return knLanguage::English;
}

std::string knLoc::GetLanguageAsString(knLanguage language) {
    return InfoOf(language).code;
}

knLanguage knLoc::GetLanguageAsType(std::string_view code) {
    return FindLanguage(&LanguageInfo::code, code).language;
}

std::string knLoc::GetFontFromLanguage(knLanguage language) {
    return InfoOf(language).font;
}

std::size_t knLoc::GetColumnFromLanguage(knLanguage language) {
    return InfoOf(language).column;
}

int knLoc::AddSecondaryFont(const std::string& name) {
    if (_step != Step::NotStarted)
        knLog::Error("must be called before loading");
    // "title" becomes "fonts/title.fnt"; a name that already contains ".fnt" is kept as it is.
    _fonts.push_back(name.find(".fnt") != std::string::npos ? name : FontPath(name));
    return static_cast<int>(_fonts.size()) - 1;
}

void knLoc::AddReplacement(const std::string& tag, std::string value) {
    _replacements[tag] = std::move(value);
}

std::string knLoc::ParseLoc(std::string text) const {
    // Each pass works on the result of the one before, so a value may contain a tag that comes
    // later in the order, and that tag is replaced too.
    for (const auto& [tag, value] : _replacements)
        text = knGenerics::Replace(std::move(text), tag, value);
    return text;
}

std::string knLoc::HexCodePointToUTF8(unsigned codePoint) {
    constexpr unsigned LAST_OF_THREE_BYTES = 0xFFFF;
    std::string text;
    if (codePoint > LAST_OF_THREE_BYTES)
        knLog::Error("unsupported utf8 caracter");
    else
        utf8::unchecked::append(codePoint, std::back_inserter(text));
    return text;
}

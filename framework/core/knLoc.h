#pragma once

#include "framework/core/knContent.h"
#include "framework/core/knFormatPattern.h"
#include "framework/core/knLanguage.h"
#include "framework/core/knLifetime.h"
#include "framework/core/knSingleton.h"

#include <map>
#include <vector>

/// Every text that the player reads, by id and in the current language, and that language's fonts. As a content it
/// reads the table and then loads the fonts, so the language, the tags and the fonts are set before that.
class knLoc : public knContent, public knSingleton<knLoc> {
public:
    static constexpr int MAIN_FONT = 0;

    knLoc();

    void Load() override;
    void LoadUpdate(float dt) override;
    void Unload() override;

    /// Reads the table and chooses the main font at once, outside the loader.
    /// False, with the fault logged, when the table is missing or damaged.
    bool LoadCSV(knLanguage language);

    /// Whether the table has been read, so that texts may be asked for. Until then every id is unknown.
    bool IsTableRead() const { return _table_read; }

    /// An unknown id is reported and gives "--UNKNOWN ID--".
    const std::string& GetText(std::string_view id) const;

    /// The text of `id` as a printf-style pattern, filled safely: `Format("levels_left", {count})`.
    std::string Format(std::string_view id, std::initializer_list<knPatternArgument> arguments) const;

    /// The month counts from 0. The first gives its full name, the second its abbreviation.
    std::string FormatDateDayMonth(int day, int month) const;
    std::string FormatDateDayMon(int day, int month) const;

    /// The words for a period of days or months, such as "P7D" or "P1M"; empty for any other.
    std::string Duration(std::string_view period) const;

    void SetLanguage(knLanguage language);
    knLanguage GetLanguage() const;

    /// The first of the user's languages that the game has, or else English.
    static knLanguage GetSystemLanguage();

    /// The supported languages, in the order in which they are offered.
    static const std::vector<knLanguage>& GetLanguages();

    /// Two-letter codes. Whatever is not supported counts as English.
    static std::string GetLanguageAsString(knLanguage language);
    static knLanguage GetLanguageAsType(std::string_view code);
    static std::string GetFontFromLanguage(knLanguage language);
    static std::size_t GetColumnFromLanguage(knLanguage language);

    /// Takes a font's name or the path of its ".fnt" file, and returns its index for GetFont.
    int AddSecondaryFont(const std::string& name);

    /// The path of a font. The main font's is empty until the table has been read.
    const std::string& GetFont(int index = MAIN_FONT) const { return _fonts.at(index); }
    const std::vector<std::string>& GetFonts() const { return _fonts; }

    /// How far a glyph advances. An empty font path stands for the main font.
    float GetLetterWidth(char32_t character, const std::string& font = {}) const;

    void AddReplacement(const std::string& tag, std::string value);

    /// The text with every tag replaced, tags taken in byte order.
    std::string ParseLoc(std::string text) const;

    /// Up to U+FFFF.
    static std::string HexCodePointToUTF8(unsigned codePoint);

    /// Has the table read with the longest translation of each text, to try layouts at their worst.
    void SetUseLongestTexts(bool longest) { _longest = longest; }

private:
    enum class Step { NotStarted = 0, ReadTable = 1, RequestFont = 2, AwaitFont = 3, FontArrived = 4 };

    void _RequestFont();
    void _FinishFont();
    std::string _FormatDate(int day, const std::string& monthId) const;

    std::map<std::string, std::string, std::less<>> _texts;
    std::map<std::string, std::string> _replacements;
    std::vector<std::string> _fonts;
    knLanguage _language = knLanguage::English;
    bool _language_set = false;
    bool _longest = false;
    bool _table_read = false;
    Step _step = Step::NotStarted;
    std::size_t _font_index = 0;
    knLifetime _lifetime;
};

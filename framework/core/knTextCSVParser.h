#pragma once

#include "framework/core/knCSVParser.h"
#include "framework/core/knLanguage.h"

#include <map>

/// Reads one language's column of the text table, with knLoc's tag replacements applied.
class knTextCSVParser : public knCSVParser {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// With `longest`, each id gets its longest Western European translation, to try layouts at their worst.
    explicit knTextCSVParser(bool longest) : _longest(longest) {}

    /// Fills `texts` and returns the language that was read: English when the table has no column for `language`.
    knLanguage Load(knLanguage language, const std::string& path, Texts& texts);

    /// After `Load`: whether the file was there, names English in its header, holds a text and ends outside quotes.
    bool IsWhole() const { return _whole; }

protected:
    void ReadLine(int row, const std::vector<std::string>& cells) override;

private:
    void _ReadHeader(const std::vector<std::string>& cells);
    std::string _ChooseText(const std::string& id, const std::vector<std::string>& cells) const;

    bool _longest;
    knLanguage _language = knLanguage::English;
    std::size_t _column = 0;
    bool _whole = false;
    Texts* _texts = nullptr;
};

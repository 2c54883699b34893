#pragma once

#include "tools/bake/Csv.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Language {
    std::string_view code;
    std::string_view font;
};

/// In the order of the table's columns.
inline constexpr Language LANGUAGES[] = {
    {"en", "eu"}, {"fr", "eu"}, {"it", "eu"}, {"de", "eu"}, {"es", "eu"}, {"pt", "eu"}, {"ru", "ru"}, {"ja", "ja"},
    {"zh", "zh"}, {"ko", "ko"}, {"nl", "eu"}, {"tr", "tr"}, {"no", "nd"}, {"da", "nd"}, {"pl", "nd"}, {"th", "th"},
};

/// The texts of the game: a row for each id, holding a note for translators, the id, and a cell for each language.
/// A table that could be constructed is complete, and each translation has the tags and conversions of its English.
class LocTable {
public:
    explicit LocTable(std::string path);

    const std::string& Path() const { return _path; }
    std::vector<std::string> Ids() const;
    const std::string& Text(std::string_view id, std::string_view language) const;

    /// A table of its own with only these rows, and without their notes.
    std::string Extract(const std::vector<std::string>& ids) const;

private:
    const CsvRow& _Row(std::string_view id) const;
    void _CheckCells(const CsvRow& row) const;
    void _CheckTranslation(const std::string& id, std::string_view language) const;
    bool _PutsDayFirst(std::string_view language) const;

    std::string _path;
    std::vector<CsvRow> _rows;
};

} // namespace bake

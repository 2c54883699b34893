#pragma once

#include "tools/bake/Drawings.h"
#include "tools/bake/LocTable.h"

namespace bake {

/// Sets the texts that are part of a picture, in one language. What it gives are the values `$outline` (path data) and
/// `$place` (a transform) of the drawing that shows them.
class Lettering {
public:
    static constexpr const char* TAGLINE_ID = "title_tagline";
    static constexpr const char* BANNER_ID = "level_completed";

    Lettering(const LocTable& table, std::string facesPath, std::string_view language)
        : _table(table), _faces_path(std::move(facesPath)), _language(language) {}

    /// The line under the logo.
    Values Tagline() const;

    /// The end-of-level banner's text, letter by letter.
    std::vector<Values> BannerLetters() const;

private:
    struct Slot;

    std::vector<Values> _Set(const Slot& slot) const;

    const LocTable& _table;
    std::string _faces_path;
    std::string _language;
};

} // namespace bake

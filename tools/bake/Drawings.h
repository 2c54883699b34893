#pragma once

#include "tools/bake/Bitmap.h"

#include <map>
#include <set>
#include <string>

namespace bake {

/// What each `$key` of a drawing stands for.
using Values = std::map<std::string, std::string>;

/// The SVG files of one folder as a library. Every top-level element is a part that any other may refer to by its id,
/// and a `<symbol>` is a drawing: a part with a size, which can be rendered.
class Drawings {
public:
    explicit Drawings(const std::string& folder);

    /// `user` says who asked, for the errors: "pictures.txt:12: button_blue".
    Bitmap Render(const std::string& id, const Values& values, const std::string& user) const;

private:
    struct Part {
        std::string file;
        std::string markup;
        Size size;
    };

    struct Request {
        const Values& values;
        const std::string& user;
        std::set<std::string> included;
        std::string markup;
    };

    void _Load(const std::string& file);
    void _Include(const std::string& id, Request& request) const;

    std::map<std::string, Part> _parts;
    std::string _styles;
};

} // namespace bake

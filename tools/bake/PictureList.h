#pragma once

#include "tools/bake/Commands.h"
#include "tools/bake/Drawings.h"

#include <vector>

namespace bake {

/// How one picture is made.
struct Picture {
    std::string name;
    std::string drawing;
    Values values;
    bool trimmed = true;
    /// The file that asked for the picture, and the line if there is one.
    std::string origin;

    Bitmap Render(const Drawings& drawings) const { return drawings.Render(drawing, values, origin + ": " + name); }
};

/// The list of the sheet's pictures, with their variants spelt out. The top of `assets/art/pictures.txt` gives the
/// syntax.
class PictureList {
public:
    explicit PictureList(const std::string& path);

    const std::vector<Picture>& Pictures() const { return _pictures; }

    /// A picture that is not in the list, with the style "@default" under `values`.
    Picture Make(std::string name, std::string drawing, Values values, std::string origin) const;

private:
    void _Read(const Command& command);
    void _Apply(const std::string& word, Values& values, const std::string& origin) const;

    std::map<std::string, Values> _styles{{"default", {}}};
    std::vector<Picture> _pictures;
};

} // namespace bake

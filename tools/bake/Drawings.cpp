/*
 * Reads a folder of SVG files into a map of parts keyed by id, then builds one self-contained SVG
 * document for each picture asked for. The constructor does all the parsing, and Render only reads
 * the result. For one drawing, _Include gathers its markup and that of the parts it reaches, with
 * the caller's values filled in, and Render wraps this together with the pooled styles of all
 * files.
 */
#include "tools/bake/Drawings.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Svg.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace bake {
namespace {

std::string Markup(const pugi::xml_node& element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

// Only whole numbers separated by spaces are understood: "0 0 64 32" gives 64 by 32. A missing
// viewBox, or one with commas, leaves the size at zero, which is refused only when the part itself
// is rendered.
Size ViewBoxSize(const pugi::xml_node& element) {
    std::istringstream box(element.attribute("viewBox").value());
    int x = 0, y = 0;
    Size size;
    box >> x >> y >> size.width >> size.height;
    return size;
}

std::string Substitute(const std::string& markup, const Values& values, const std::string& user,
                       const std::string& file) {
    std::string result;
    std::size_t done = 0;
    for (std::size_t sign = markup.find('$'); sign != std::string::npos; sign = markup.find('$', done)) {
        // A key is a run of lowercase letters: in x="$left" the sign is at 3, the end at 8, and
        // the key is "left". The search resumes from there in the source markup, so a dollar sign
        // within an inserted value is not expanded.
        const std::size_t end = markup.find_first_not_of("abcdefghijklmnopqrstuvwxyz", sign + 1);
        const std::string key = markup.substr(sign + 1, end - sign - 1);
        const auto value = values.find(key);
        if (value == values.end())
            throw BakeError(user, "no value for ${}, which {} uses", key, file);
        result.append(markup, done, sign - done).append(value->second);
        done = end;
    }
    return result.append(markup, done);
}

/// The ids that `markup` refers to and does not define itself.
std::set<std::string> OutsideReferences(const std::string& markup) {
    std::set<std::string> ids;
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (std::size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            const std::string id = markup.substr(at, markup.find_first_of("\")", at) - at);
            if (markup.find(" id=\"" + id + '"') == std::string::npos)
                ids.insert(id);
        }
    }
    return ids;
}

} // namespace

Drawings::Drawings(const std::string& folder) {
    // Directory order is unspecified, so the names are sorted to join the styles in the same order
    // on each run.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".svg")
            files.insert(entry.path());
    for (const std::string& file : files)
        _Load(file);
}

void Drawings::_Load(const std::string& file) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_string(text.c_str()); !parsed) {
        const auto line = 1 + std::ranges::count(text.substr(0, parsed.offset), '\n');
        throw BakeError(fmt::format("{}:{}", file, line), "{}", parsed.description());
    }

    for (const pugi::xml_node& element : document.document_element().children()) {
        if (element.name() == std::string_view("style")) {
            _styles += Markup(element);
            continue;
        }
        const std::string id = element.attribute("id").value();
        if (id.empty())
            throw BakeError(file, "a top-level <{}> has no id", element.name());
        // When the id is taken, emplace keeps the earlier part, so the error can name the file
        // that had it first.
        const auto [part, isNew] = _parts.emplace(id, Part{file, Markup(element), ViewBoxSize(element)});
        if (!isNew)
            throw BakeError(file, "the id \"{}\" is already taken in {}", id, part->second.file);
    }
}

// The renderer would skip a broken reference in silence, so they are followed and checked here.
void Drawings::_Include(const std::string& id, Request& request) const {
    // Marking the id before going deeper ends circular references and keeps a shared part from
    // being put in twice.
    if (!request.included.insert(id).second)
        return;
    const auto part = _parts.find(id);
    if (part == _parts.end())
        throw BakeError(request.user, "nothing is drawn under the id \"{}\"", id);
    // Values go in before references are looked up, so a value may choose a part: href="#$icon"
    // with icon set to "star" leads to the part "star".
    const std::string markup = Substitute(part->second.markup, request.values, request.user, part->second.file);
    request.markup += markup;
    for (const std::string& reference : OutsideReferences(markup))
        _Include(reference, request);
}

Bitmap Drawings::Render(const std::string& id, const Values& values, const std::string& user) const {
    Request request{values, user};
    _Include(id, request);
    const Size size = _parts.at(id).size;
    if (size.width <= 0 || size.height <= 0)
        throw BakeError(user, "\"{}\" has no viewBox to give the picture its size", id);
    return RenderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                 R"({}<defs>{}</defs><use href="#{}"/></svg>)",
                                 size.width, size.height, _styles, request.markup, id),
                     user);
}

} // namespace bake

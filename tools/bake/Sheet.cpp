/*
 * Cuts pictures to frames, packs the frames into a square page, and writes the page with a
 * property list of their places. A frame remembers where it lay in the whole picture, so the list
 * can give the offset that puts a trimmed picture back in position. Frames are kept sorted by
 * name, and saving relies on this order twice: once to measure the boxes and once to match them
 * with their places.
 */
#include "tools/bake/Sheet.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Packer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

// The grid of the packer, the width of an extrusion and the gap between frames, in pixels.
constexpr int BLOCK = 8;

/// Clear pixels left around a trimmed picture, so that its edges stay soft when it is drawn small.
constexpr int TRIM_MARGIN = 4;

// Ink that touches a single edge is enough to extrude the frame on all four sides.
int Extrusion(const Bitmap& bitmap) {
    const Rect ink = bitmap.InkBounds();
    const bool reachesEdge =
        ink.x == 0 || ink.y == 0 || ink.x + ink.width == bitmap.Width() || ink.y + ink.height == bitmap.Height();
    return reachesEdge ? BLOCK : 0;
}

void AddText(pugi::xml_node dictionary, const char* key, const std::string& value) {
    dictionary.append_child("key").text() = key;
    dictionary.append_child("string").text() = value.c_str();
}

// A property list pairs a key with the element that follows it, so the value must be appended
// directly after its key.
pugi::xml_node AddDictionary(pugi::xml_node dictionary, const std::string& key) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child("dict");
}

// A 40×20 area kept from (10, 4) of a 100×60 picture has the offset {-20,16}: 10 + (40 - 100) / 2
// and (60 - 20) / 2 - 4. Doubled braces in the formats come out as single ones.
void Describe(pugi::xml_node entry, const Frame& frame, int x, int y) {
    const Rect& area = frame.area;
    const Size& source = frame.source_size;
    // From the centre of the whole picture to the centre of what is kept, with y up.
    const double offsetX = area.x + (area.width - source.width) / 2.0;
    const double offsetY = (source.height - area.height) / 2.0 - area.y;
    AddText(entry, "frame", fmt::format("{{{{{},{}}},{{{},{}}}}}", x, y, area.width, area.height));
    AddText(entry, "offset", fmt::format("{{{},{}}}", offsetX, offsetY));
    AddText(entry, "sourceSize", fmt::format("{{{},{}}}", source.width, source.height));
}

} // namespace

Frame Frame::Whole(const Bitmap& picture, std::string origin) {
    return {picture, {0, 0, picture.Width(), picture.Height()}, picture.GetSize(), std::move(origin)};
}

Frame Frame::Trimmed(const Bitmap& picture, std::string origin) {
    // Even edges, so that the frame halves exactly.
    const Rect ink = picture.InkBounds();
    // Ink from x 7 to 17 in a picture 40 wide keeps 2 to 22: the margin gives 3 and 21, and
    // rounding goes outwards. Where the picture's own edge is the limit, the result is even only
    // if the picture's size is.
    const int left = RoundDown(std::max(ink.x - TRIM_MARGIN, 0), 2);
    const int top = RoundDown(std::max(ink.y - TRIM_MARGIN, 0), 2);
    const int right = std::min(RoundUp(ink.x + ink.width + TRIM_MARGIN, 2), picture.Width());
    const int bottom = std::min(RoundUp(ink.y + ink.height + TRIM_MARGIN, 2), picture.Height());
    const Rect area{left, top, right - left, bottom - top};
    return {picture.Cropped(area), area, picture.GetSize(), std::move(origin)};
}

// The integer divisions lose nothing as long as position and sizes are even.
Frame Frame::Halved() const {
    return {bitmap.Halved(),
            {area.x / 2, area.y / 2, area.width / 2, area.height / 2},
            {source_size.width / 2, source_size.height / 2},
            origin};
}

void Sheet::Add(const std::string& name, Frame frame) {
    if (const auto twin = _frames.find(name); twin != _frames.end())
        throw BakeError(frame.origin, "{} is already made by {}", name, twin->second.origin);
    _frames.emplace(name, std::move(frame));
}

// Nothing is written until every frame has its place, so an overflow leaves the files of an
// earlier run as they were.
void Sheet::Save(const std::string& path, int side) const {
    std::vector<Size> boxes;
    for (const auto& [name, frame] : _frames) {
        // A frame 20 wide that touches its edge asks for 20 + 16 + 8 = 44 pixels, which the packer
        // rounds up to 48.
        const int padding = 2 * Extrusion(frame.bitmap) + BLOCK;
        boxes.push_back({frame.area.width + padding, frame.area.height + padding});
    }
    const auto places = PackRectangles(boxes, {side, side}, BLOCK);

    Bitmap page({side, side});
    pugi::xml_document list;
    list.append_child("plist").append_attribute("version") = "1.0";
    const pugi::xml_node entries = AddDictionary(list.document_element().append_child("dict"), "frames");
    // Places come back in the order of the boxes, which is that of the map, so one iterator keeps
    // step with the frames.
    auto place = places.begin();
    for (const auto& [name, frame] : _frames) {
        const std::optional<Rect>& box = *place++;
        if (!box)
            throw BakeError(frame.origin, "{} ({}×{}) overflows the {}×{} sheet {}.png", name, frame.area.width,
                            frame.area.height, side, side, path);
        // The extrusion is 0 or a whole block, so the frame itself still starts on the grid. The
        // list points at the frame, inside its extrusion.
        const int extrusion = Extrusion(frame.bitmap);
        page.Paste(frame.bitmap, box->x + extrusion, box->y + extrusion, extrusion);
        Describe(AddDictionary(entries, name), frame, box->x + extrusion, box->y + extrusion);
    }

    page.SavePng(path + ".png");
    std::ostringstream text;
    list.save(text);
    WriteFile(path + ".plist", text.str());
}

} // namespace bake

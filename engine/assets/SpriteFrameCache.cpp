/*
 * Turns a property list and the picture beside it into named sprite frames. The sheet is first
 * parsed whole into plain descriptions, then its texture is loaded, and only when both have
 * succeeded are frames made and added, so a failed sheet leaves the cache as it was. The frames of
 * one sheet share its texture.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/TextureCache.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>

namespace engine {
namespace {

struct FrameDescription {
    std::string name;
    Rect rect;
    Vec2 offset;
    Size untrimmed_size;
};

/// A dictionary of a property list is a row of <key> elements, each followed by its value.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (key == entry.child_value())
            return entry.next_sibling();
    }
    // A null node has no children and no text, so lookups can be chained and a missing key shows
    // up only at the end.
    return {};
}

/// The numbers of a value such as "{{1,2},{3,4}}".
template <std::size_t COUNT>
std::optional<std::array<float, COUNT>> readNumbers(pugi::xml_node value) {
    std::string_view text = value.child_value();
    std::array<float, COUNT> numbers{};
    for (float& number : numbers) {
        // Once only separators are left the search gives npos, which min cuts to the length of the
        // text; from_chars then meets an empty range and reports an error.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of("{}, ")));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan", which must not get into a rectangle.
        if (error != std::errc() || !std::isfinite(number))
            return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

std::optional<FrameDescription> readFrame(pugi::xml_node key) {
    const pugi::xml_node frame = key.next_sibling();
    const auto rect = readNumbers<4>(valueOf(frame, "frame"));
    const auto offset = readNumbers<2>(valueOf(frame, "offset"));
    const auto size = readNumbers<2>(valueOf(frame, "sourceSize"));
    if (!rect || !offset || !size)
        return std::nullopt;
    // "{{2,3},{10,20}}" gives a position of 2, 3 and a size of 10 by 20.
    const auto [x, y, width, height] = *rect;
    return FrameDescription{
        key.child_value(), {{x, y}, {width, height}}, {(*offset)[0], (*offset)[1]}, {(*size)[0], (*size)[1]}};
}

std::optional<std::vector<FrameDescription>> readSheet(const std::string& file) {
    const std::optional<Bytes> text = files::read(file);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size()))
        return std::nullopt;
    const pugi::xml_node dictionary = valueOf(document.child("plist").child("dict"), "frames");
    if (!dictionary)
        return std::nullopt;

    std::vector<FrameDescription> frames;
    for (const pugi::xml_node key : dictionary.children("key")) {
        std::optional<FrameDescription> frame = readFrame(key);
        // One unreadable frame rejects the whole sheet.
        if (!frame)
            return std::nullopt;
        frames.push_back(std::move(*frame));
    }
    return frames;
}

} // namespace

bool SpriteFrameCache::addSheet(const std::string& plistFile) {
    const auto frames = readSheet(plistFile);
    if (!frames) {
        log::error("cannot read the sprite sheet " + plistFile);
        return false;
    }
    // "ui/a.plist" leads to "ui/a.png". A picture that fails is logged by the texture cache, so
    // nothing is logged here.
    Texture* texture = _textures.load(plistFile.substr(0, plistFile.rfind('.')) + ".png");
    if (!texture)
        return false;
    for (const FrameDescription& frame : *frames)
        add(frame.name, make<SpriteFrame>(texture, frame.rect, frame.offset, frame.untrimmed_size));
    return true;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    // A name that is already taken now leads to the new frame.
    _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = _frames.find(name);
    return found != _frames.end() ? found->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::require(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame)
        log::error("unknown sprite frame " + name);
    return frame;
}

std::vector<std::string> SpriteFrameCache::namesOf(const SpriteFrame* frame) const {
    std::vector<std::string> names;
    for (const auto& [name, cached] : _frames) {
        if (cached.get() == frame)
            names.push_back(name);
    }
    // The map has no fixed order, so sorting keeps the answer the same from run to run.
    std::ranges::sort(names);
    return names;
}

} // namespace engine

#pragma once

#include "engine/assets/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class TextureCache;

/// Sprite frames by name.
class SpriteFrameCache {
public:
    explicit SpriteFrameCache(TextureCache& textures) : _textures(textures) {}

    /// Adds the frames that a ".plist" file describes, on the picture of the same name with ".png". A sheet that is
    /// missing or damaged logs one error and adds nothing.
    bool addSheet(const std::string& plistFile);

    void add(const std::string& name, SpriteFrame* frame);

    /// Null, without a word, for an unknown name.
    SpriteFrame* find(const std::string& name) const;

    /// Like find(), but an unknown name logs an error.
    SpriteFrame* require(const std::string& name) const;

    /// Every name under which the frame is cached.
    std::vector<std::string> namesOf(const SpriteFrame* frame) const;

private:
    TextureCache& _textures;
    std::unordered_map<std::string, Ref<SpriteFrame>> _frames;
};

} // namespace engine

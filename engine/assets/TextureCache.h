#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <string>

namespace engine {

/// Textures by the name of their picture file. A picture that cannot be read logs one error and gives null.
class TextureCache {
public:
    /// The cached texture, or null without a word.
    Texture* find(const std::string& file) const;

    /// The cached texture, read now if need be.
    Texture* load(const std::string& file);

    /// Reads the picture on a worker and calls `done` on the main thread, at once when it is cached already.
    void loadAsync(const std::string& file, std::function<void(Texture*)> done);
};

} // namespace engine

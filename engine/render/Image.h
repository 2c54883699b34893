#pragma once

#include "engine/system/Color.h"
#include "engine/system/Files.h"

namespace engine {

/// A picture in main memory: RGBA bytes, the top row first. Safe to make on any thread.
struct Image {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    Bytes rgba;

    /// Transparent all over.
    static Image blank(int width, int height);

    /// Reads a PNG or a JPEG, with straight alpha. Empty when the file is missing or damaged.
    static Image load(const std::string& file);

    /// Writes a JPEG or a PNG, as the path's extension says; false for any other extension.
    bool save(const std::string& path) const;

    bool empty() const { return rgba.empty(); }

    bool isOpaque() const;

    /// `y` counts from the top.
    Color4B at(int x, int y) const;

    void premultiply();
    void unpremultiply();
    void flipVertically();
};

} // namespace engine

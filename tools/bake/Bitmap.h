#pragma once

#include "tools/bake/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: RGBA with straight alpha, top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Size size, Pixel fill = {});
    static Bitmap LoadPng(const std::string& path);

    Size GetSize() const { return _size; }
    int Width() const { return _size.width; }
    int Height() const { return _size.height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.width + x]; }

    /// The smallest rectangle around every pixel that is not fully clear; empty for a clear picture.
    Rect InkBounds() const;

    /// What lies outside this picture comes out clear.
    Bitmap Cropped(const Rect& area) const;

    /// Half the size, rounded up, averaged by alpha so that clear pixels lend no colour.
    Bitmap Halved() const;

    /// Copies `source`, which must fit, without blending. Its outermost pixels are repeated `extrusion` times around
    /// it.
    void Paste(const Bitmap& source, int x, int y, int extrusion = 0);

    void SavePng(const std::string& path) const;

    /// Writes hd/`name`.png as it is and sd/`name`.png halved.
    void SaveHdAndSd(const std::string& dataFolder, const std::string& name) const;

private:
    Size _size;
    std::vector<Pixel> _pixels;
};

} // namespace bake

#pragma once

#include "engine/render/UnfilledAllocator.h"
#include "engine/system/Color.h"
#include "engine/system/Files.h"

#include <climits>
#include <span>

namespace engine {

/// A picture in main memory: RGBA bytes, the top row first. Safe to make on any thread.
struct Image {
    static constexpr int CHANNELS = 4;

    /// Made to a size, they hold what the memory held, for a reader that writes every byte.
    using Pixels = std::vector<std::uint8_t, UnfilledAllocator<std::uint8_t>>;

    int width = 0;
    int height = 0;
    Pixels rgba;

    /// What the pixels of a picture of that size take.
    static std::size_t byteCount(int width, int height);

    /// Transparent all over.
    static Image blank(int width, int height);

    /// The unit in which the sizes of pictures and of their files are told.
    static constexpr std::size_t MEBIBYTE = std::size_t{1} << 20;

    /// Decoded, no picture may take more. The largest that the game ships is the sheet for large screens, at most 4096
    /// pixels a side: 64 MiB. Four times that leaves the art room to grow, and still refuses a few bytes that claim a
    /// picture which would take the memory of a whole phone.
    static constexpr std::size_t MAX_BYTES = 256 * MEBIBYTE;

    /// Reads a PNG, with straight alpha. Empty when the file is missing or damaged, is no PNG, would take more than a
    /// picture may (see decode), or there is no memory for its bytes or its pixels; `error`, if given, then says so,
    /// naming the file.
    static Image load(const std::string& file, int largestSide = INT_MAX, std::string* error = nullptr);

    /// Before any pixel is decoded, the size that the bytes declare is judged: more than MAX_BYTES decoded, or a side
    /// over `largestSide`, is refused. The rows are then decoded one by one into the pixels, and the reader holds what
    /// else it keeps of the file to a few megabytes. Empty when the bytes are no PNG, are damaged or are refused, or
    /// there is no memory for the pixels, and `why` then says which, as words that follow the picture's name.
    static Image decode(std::span<const std::uint8_t> encoded, int largestSide, std::string* why = nullptr);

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

/*
 * Pictures are read and written by way of whole files in memory: load() passes the file's bytes to
 * decode(), and save() encodes before it writes, so a failed encoding touches no file. The other
 * methods look at the pixels or change them in place.
 */
#include "engine/render/Image.h"

#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int JPEG_QUALITY = 90;
constexpr std::size_t ALPHA = 3;

// The encoder may call this several times for one picture, so each piece is added to those before.
void appendTo(void* bytes, void* data, int size) {
    auto& encoded = *static_cast<Bytes*>(bytes);
    const auto* first = static_cast<const std::uint8_t*>(data);
    encoded.insert(encoded.end(), first, first + size);
}

// Opaque pixels are left as they are. Wholly transparent ones become 0 without calling `convert`,
// which may therefore divide by alpha.
template <class Convert>
void convertTranslucentPixels(Image::Pixels& rgba, Convert convert) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += Image::CHANNELS) {
        const std::uint8_t alpha = rgba[pixel + ALPHA];
        if (alpha == OPAQUE)
            continue;
        for (std::size_t channel = 0; channel < ALPHA; ++channel)
            rgba[pixel + channel] = alpha == 0 ? 0 : convert(rgba[pixel + channel], alpha);
    }
}

/// Words that follow the picture's name. The system's reason, when it gave one, says more than the kind of failure.
std::string whyUnread(files::ReadFailure failure, const std::string& systemReason) {
    if (!systemReason.empty())
        return systemReason;
    switch (failure) {
    case files::ReadFailure::Missing:
        return "there is no such file";
    case files::ReadFailure::TooLarge:
        return "it holds more than the " + std::to_string(files::MAX_DATA_FILE_SIZE / Image::MEBIBYTE) +
               " MiB that a data file may";
    case files::ReadFailure::Denied:
    case files::ReadFailure::Damaged:
    case files::ReadFailure::Failed:
        break;
    }
    return "it is not a file that can be read";
}

} // namespace

// Widened before multiplying, as 30000 x 30000 x 4 is 3.6 billion, too much for an int. Neither
// side may be negative.
std::size_t Image::byteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * CHANNELS;
}

Image Image::blank(int width, int height) {
    // The 0 must be given, as the allocator would otherwise leave the bytes unfilled.
    return {width, height, Pixels(byteCount(width, height), 0)};
}

Image Image::load(const std::string& file, int largestSide, std::string* error) {
    files::ReadFailure failure = files::ReadFailure::Missing;
    std::string systemReason;
    const std::optional<Bytes> encoded = files::read(file, files::MAX_DATA_FILE_SIZE, &failure, &systemReason);
    if (!encoded || encoded->empty()) {
        if (error)
            *error =
                "cannot read the picture " + file + ": " + (encoded ? "it is empty" : whyUnread(failure, systemReason));
        return {};
    }
    std::string why;
    Image picture = decode(*encoded, largestSide, &why);
    if (picture.empty() && error)
        *error = "the picture " + file + " " + why;
    return picture;
}

// Pixels are written as they stand, so premultiplied ones need unpremultiply() first if the file
// is to hold straight alpha.
bool Image::save(const std::string& path) const {
    if (empty())
        return false;
    Bytes encoded;
    if (path.ends_with(".png"))
        stbi_write_png_to_func(appendTo, &encoded, width, height, CHANNELS, rgba.data(), width * CHANNELS);
    else if (path.ends_with(".jpg") || path.ends_with(".jpeg"))
        stbi_write_jpg_to_func(appendTo, &encoded, width, height, CHANNELS, rgba.data(), JPEG_QUALITY);
    // An extension that matches neither branch leaves `encoded` empty.
    return !encoded.empty() && files::write(path, encoded);
}

// True for an empty picture, which has no pixel to say otherwise.
bool Image::isOpaque() const {
    for (std::size_t alpha = ALPHA; alpha < rgba.size(); alpha += CHANNELS) {
        if (rgba[alpha] != OPAQUE)
            return false;
    }
    return true;
}

Color4B Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    // In a picture 10 wide, (3, 2) lies at 80 + 12 = 92.
    const std::uint8_t* pixel = &rgba[byteCount(width, y) + byteCount(x, 1)];
    return {pixel[0], pixel[1], pixel[2], pixel[ALPHA]};
}

// Nothing records that this was done, so the caller must keep count: a second call would scale the
// colours again.
void Image::premultiply() {
    convertTranslucentPixels(rgba, [](std::uint8_t value, std::uint8_t alpha) { return modulate(value, alpha); });
}

void Image::unpremultiply() {
    convertTranslucentPixels(rgba, [](int value, int alpha) {
        // Half of alpha is added to round to the nearest. If OPAQUE is 255, 50 at alpha 100 gives
        // 12800 / 100 = 128. A colour above its alpha would pass OPAQUE and wrap in the cast,
        // hence the cap.
        return static_cast<std::uint8_t>(std::min<int>(OPAQUE, (value * OPAQUE + alpha / 2) / alpha));
    });
}

void Image::flipVertically() {
    const auto row = [this](int y) { return rgba.data() + byteCount(width, y); };
    // Half the rows are enough, as each swap places two. Of 5 rows, 0 and 4 then 1 and 3 change
    // places, and the middle one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

} // namespace engine

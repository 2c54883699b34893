/*
 * Holds the pixel work shared by the bakers: loading, measuring, cropping, halving, pasting and
 * saving pictures. Pixels lie row by row in one vector, and stb reads and writes them as plain
 * bytes. SaveHdAndSd is the usual way out: it writes the picture once as it is and once through
 * Halved.
 */
#include "tools/bake/Bitmap.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Owned.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

namespace bake {
namespace {

// Serves both as the channel count for stb and as bytes per pixel, so Pixel must stay four bytes
// in the order r, g, b, a.
constexpr int CHANNELS = sizeof(Pixel);

} // namespace

Bitmap::Bitmap(Size size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

Bitmap Bitmap::LoadPng(const std::string& path) {
    Size size;
    // Asking for four channels makes stb convert grey and RGB files as well.
    const Owned<stbi_uc*, stbi_image_free> bytes(stbi_load(path.c_str(), &size.width, &size.height, nullptr, CHANNELS));
    if (!bytes)
        throw BakeError(path, "is not a readable picture");
    Bitmap bitmap(size);
    std::copy_n(bytes.get(), bitmap._pixels.size() * CHANNELS, reinterpret_cast<stbi_uc*>(bitmap._pixels.data()));
    return bitmap;
}

Rect Bitmap::InkBounds() const {
    // The right and bottom edges are exclusive: ink in columns 70 to 83 gives 70 and 84, so a
    // width of 14. Any ink makes `right` at least 1, which is why 0 can stand for "none".
    int left = Width(), top = Height(), right = 0, bottom = 0;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (At(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(const Rect& area) const {
    Bitmap part({area.width, area.height});
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, Height()); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, Width()); ++x)
            part.At(x - area.x, y - area.y) = At(x, y);
    return part;
}

Bitmap Bitmap::Halved() const {
    Bitmap half({(Width() + 1) / 2, (Height() + 1) / 2});
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int row = 2 * y; row < std::min(2 * y + 2, Height()); ++row) {
                for (int column = 2 * x; column < std::min(2 * x + 2, Width()); ++column) {
                    const Pixel& pixel = At(column, row);
                    // One opaque red pixel among three clear ones sums to 65025 over a weight of
                    // 255, so red stays 255, while alpha becomes (255 + 2) / 4 = 64.
                    r += pixel.r * pixel.a;
                    g += pixel.g * pixel.a;
                    b += pixel.b * pixel.a;
                    a += pixel.a;
                }
            }
            const auto mean = [](int sum, int weight) {
                return static_cast<std::uint8_t>((sum + weight / 2) / weight);
            };
            // Four clear pixels would divide by zero, so the result keeps its clear default. Alpha
            // is divided by 4 even at an odd edge, where the missing pixels count as clear.
            if (a > 0)
                half.At(x, y) = {mean(r, a), mean(g, a), mean(b, a), mean(a, 4)};
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int extrusion) {
    // Without this, the clamps below would get an upper bound of -1.
    if (source._pixels.empty())
        return;
    // The repeated border must fit too, since At checks no bounds.
    for (int row = -extrusion; row < source.Height() + extrusion; ++row)
        for (int column = -extrusion; column < source.Width() + extrusion; ++column)
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.Width() - 1), std::clamp(row, 0, source.Height() - 1));
}

void Bitmap::SavePng(const std::string& path) const {
    std::string png;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    // The picture is encoded in memory first, so a failure leaves no partial file.
    if (!stbi_write_png_to_func(append, &png, Width(), Height(), CHANNELS, _pixels.data(), Width() * CHANNELS))
        throw BakeError(path, "cannot be encoded");
    WriteFile(path, png);
}

void Bitmap::SaveHdAndSd(const std::string& dataFolder, const std::string& name) const {
    SavePng(fmt::format("{}/hd/{}.png", dataFolder, name));
    Halved().SavePng(fmt::format("{}/sd/{}.png", dataFolder, name));
}

} // namespace bake

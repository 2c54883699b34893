/*
 * Draws an SVG document with librsvg on a Cairo surface and converts the result to a bitmap with
 * straight alpha. The document, surface and canvas are held by owners that free them on every way
 * out, including a throw. Errors of the library become exceptions that name the origin.
 */
#include "tools/bake/Svg.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Owned.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace bake {
namespace {

// `error` must be set, as it is after a failed librsvg call. The owner frees it when the throw
// leaves the function.
[[noreturn]] void Fail(const std::string& origin, GError* error) {
    const Owned<GError*, g_error_free> owned(error);
    throw BakeError(origin, "{}", error->message);
}

/// Cairo keeps a pixel as one premultiplied ARGB word.
Pixel Straighten(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // A clear pixel has no colour to recover, and dividing by its alpha would be a division by
    // zero.
    if (alpha == 0)
        return {};
    // Adding half of alpha rounds to the nearest value: 64 at alpha 128 becomes (64 * 255 + 64) /
    // 128 = 128.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap ToBitmap(cairo_surface_t* surface, Size size) {
    // Cairo may hold back drawing, so the surface must be flushed before its memory is read.
    cairo_surface_flush(surface);
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // The stride is in bytes and may be longer than a row of pixels, so rows are stepped by it and
    // not by the width.
    const std::size_t stride = cairo_image_surface_get_stride(surface) / sizeof(std::uint32_t);
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            bitmap.At(x, y) = Straighten(words[y * stride + x]);
    return bitmap;
}

} // namespace

Bitmap RenderSvg(std::string_view svg, const std::string& origin) {
    GError* error = nullptr;
    const Owned<RsvgHandle*, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        Fail(origin, error);

    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height))
        throw BakeError(origin, "the drawing needs a width and a height");
    // Fractions go to the nearest pixel, so 99.6 becomes 100. The viewport below uses the rounded
    // size too, to agree with the surface.
    const Size size{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};

    // A new surface is fully transparent, so whatever the drawing leaves uncovered stays clear.
    const Owned<cairo_surface_t*, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    const Owned<cairo_t*, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error))
        Fail(origin, error);
    return ToBitmap(surface.get(), size);
}

Bitmap RenderSvgFile(const std::string& path) {
    return RenderSvg(ReadFile(path), path);
}

} // namespace bake

#include "engine/render/Image.h"

#include <spng.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>

// Decoding outside bytes, with a reader made for them: it holds what it may keep within limits of its own, and decodes
// the rows one by one straight into the picture's pixels, so a picture costs its own size and little more.
namespace engine {
namespace {

/// The chunks beside the pixels (texts, colour profiles) are read and kept, unpacked, though nothing here uses them. A
/// sound picture's take a few kilobytes; without these limits, half a megabyte of packed text took 512 MiB and seconds.
/// All that is kept is held to the second limit. The first bounds only what a compressed chunk unpacks to, a text half
/// of it and a colour profile all of it: a chunk stored as it is counts against the second alone. How many chunks are
/// kept is the reader's own limit, a thousand, as the packaged reader takes no other count but 0, which keeps none.
constexpr std::size_t LARGEST_KEPT_CHUNK = Image::MEBIBYTE;
constexpr std::size_t ALL_KEPT_CHUNKS = 4 * Image::MEBIBYTE;
// The reader refuses a limit on one chunk that is larger than that on all, and keeps its own, which bound nothing.
static_assert(LARGEST_KEPT_CHUNK <= ALL_KEPT_CHUNKS);

/// Every PNG begins so.
constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

/// Where the header holds the declared width and then the height: after the signature, and the header chunk's length
/// and type.
constexpr std::size_t DECLARED_SIZE_AT = 16;

using Reader = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

std::string sizeText(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + "x" + std::to_string(height) + " pixels";
}

std::uint64_t decodedBytes(std::uint32_t width, std::uint32_t height) {
    return std::uint64_t{width} * height * Image::CHANNELS;
}

/// Rounded up, so that no size past a limit is told as the limit itself.
std::string mebibytesText(std::uint64_t bytes) {
    return std::to_string((bytes + Image::MEBIBYTE - 1) / Image::MEBIBYTE) + " MiB";
}

/// Why a picture that declares that size may not be decoded at all. The memory is judged first, as it is the same on
/// every machine.
std::optional<std::string> judge(std::uint32_t width, std::uint32_t height, int largestSide) {
    if (const std::uint64_t bytes = decodedBytes(width, height); bytes > Image::MAX_BYTES)
        return "is " + sizeText(width, height) + ", which would take " + mebibytesText(bytes) +
               " decoded, more than the " + mebibytesText(Image::MAX_BYTES) + " that a picture may take";
    if (std::int64_t{std::max(width, height)} > largestSide)
        return "is " + sizeText(width, height) + ", more than the " + std::to_string(largestSide) +
               " a side that can be shown";
    return std::nullopt;
}

std::uint32_t bigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

/// The reader refuses a side past its limit as soon as it has read it, without telling the size, so the size is taken
/// from the header itself to say why.
std::string refusalPastTheLimits(std::span<const std::uint8_t> encoded, int largestSide) {
    if (encoded.size() < DECLARED_SIZE_AT + 8)
        return "is damaged: its header is cut short";
    const std::uint32_t width = bigEndianAt(encoded, DECLARED_SIZE_AT);
    const std::uint32_t height = bigEndianAt(encoded, DECLARED_SIZE_AT + 4);
    return judge(width, height, largestSide).value_or("is " + sizeText(width, height) + ", more than may be decoded");
}

bool isPng(std::span<const std::uint8_t> encoded) {
    return encoded.size() >= std::size(SIGNATURE) && std::ranges::equal(encoded.first(std::size(SIGNATURE)), SIGNATURE);
}

constexpr const char* NO_MEMORY_FOR_THE_READER = "can't be decoded, as there is no memory for the reader";

/// The reader tells no more than that one of the limits on kept chunks was reached, so none of them is named.
std::string damage(int failure) {
    if (failure == SPNG_ECHUNK_LIMITS)
        return "keeps more beside its pixels (texts, colour profiles) than a picture may";
    if (failure == SPNG_EMEM)
        return NO_MEMORY_FOR_THE_READER;
    return std::string("is damaged: ") + spng_strerror(failure);
}

/// A picture within the limits that can't be had is no damage: the same file may well be read once memory is free.
std::string noMemoryFor(const spng_ihdr& header) {
    return "is " + sizeText(header.width, header.height) + ", " +
           mebibytesText(decodedBytes(header.width, header.height)) + " decoded, and there is no memory for it";
}

} // namespace

Image Image::decode(std::span<const std::uint8_t> encoded, int largestSide, std::string* why) {
    const auto fail = [why](std::string reason) {
        if (why)
            *why = std::move(reason);
        return Image{};
    };
    if (!isPng(encoded))
        return fail("is not a PNG");
    const Reader png(spng_ctx_new(0), spng_ctx_free);
    if (!png)
        return fail(NO_MEMORY_FOR_THE_READER);
    // No side of a picture that the judge would take is longer than this.
    const auto longestSide =
        static_cast<std::uint32_t>(std::min<std::size_t>(std::max(largestSide, 1), MAX_BYTES / CHANNELS));
    // A limit that the reader refuses leaves its own in its place, so the picture would be read without this one.
    if (spng_set_image_limits(png.get(), longestSide, longestSide) != 0)
        return fail("can't be decoded, as the reader refused the limit of " + std::to_string(longestSide) +
                    " pixels a side");
    if (spng_set_chunk_limits(png.get(), LARGEST_KEPT_CHUNK, ALL_KEPT_CHUNKS) != 0)
        return fail("can't be decoded, as the reader refused the limits on what it keeps beside the pixels");
    spng_ihdr header{};
    if (const int failure = spng_set_png_buffer(png.get(), encoded.data(), encoded.size()))
        return fail(damage(failure));
    if (const int failure = spng_get_ihdr(png.get(), &header)) {
        const bool pastTheLimits = failure == SPNG_EUSER_WIDTH || failure == SPNG_EUSER_HEIGHT;
        return fail(pastTheLimits ? refusalPastTheLimits(encoded, largestSide) : damage(failure));
    }
    if (std::optional<std::string> refusal = judge(header.width, header.height, largestSide))
        return fail(std::move(*refusal));

    Image picture{static_cast<int>(header.width), static_cast<int>(header.height)};
    try {
        // The reader writes every byte of every row, so what a picture cut short costs is what it held.
        picture.rgba = Pixels(byteCount(picture.width, picture.height));
    } catch (const std::bad_alloc&) {
        return fail(noMemoryFor(header));
    }
    // Without gamma correction, as the art is drawn for the screen as it is.
    if (const int failure =
            spng_decode_image(png.get(), picture.rgba.data(), picture.rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return fail(failure == SPNG_EMEM ? noMemoryFor(header) : damage(failure));
    return picture;
}

} // namespace engine

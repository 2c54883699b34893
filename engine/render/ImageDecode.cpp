#include "engine/render/Image.h"
#include "engine/render/PngCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

// Decoding outside bytes. The decoder is compiled here, for PNG and JPEG alone, so that every block of memory that it
// asks for is weighed against what the picture it is decoding may take.
namespace {

/// The memory that the decoder may hold, on this thread, for the picture that it is decoding now.
struct DecoderBudget {
    std::size_t limit = 0;
    std::size_t held = 0;
    bool exceeded = false;
};

thread_local DecoderBudget* decoder_budget = nullptr;

/// Each block begins with its size, so that growing or freeing it knows what it gives back.
constexpr std::size_t BLOCK_HEADER = alignof(std::max_align_t);

std::size_t blockSize(const std::uint8_t* start) {
    std::size_t size = 0;
    std::memcpy(&size, start, sizeof size);
    return size;
}

void* reallocateForDecoder(void* block, std::size_t size) {
    auto* start = block ? static_cast<std::uint8_t*>(block) - BLOCK_HEADER : nullptr;
    const std::size_t old = start ? blockSize(start) : 0;
    DecoderBudget* budget = decoder_budget;
    const std::size_t others = budget ? budget->held - old : 0;
    if (budget ? size > budget->limit || others > budget->limit - size : size > SIZE_MAX - BLOCK_HEADER) {
        if (budget)
            budget->exceeded = true;
        return nullptr;
    }
    // On failure the old block stays, as the decoder frees it itself.
    auto* grown = static_cast<std::uint8_t*>(std::realloc(start, BLOCK_HEADER + size));
    if (!grown)
        return nullptr;
    if (budget)
        budget->held = others + size;
    std::memcpy(grown, &size, sizeof size);
    return grown + BLOCK_HEADER;
}

void freeForDecoder(void* block) {
    if (!block)
        return;
    auto* start = static_cast<std::uint8_t*>(block) - BLOCK_HEADER;
    if (decoder_budget)
        decoder_budget->held -= blockSize(start);
    std::free(start);
}

} // namespace

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// The decoder's reasons go into one static buffer, which two picture workers would write at once; nothing reads them.
#define STBI_NO_FAILURE_STRINGS
#define STBI_MALLOC(size) reallocateForDecoder(nullptr, size)
#define STBI_REALLOC(block, size) reallocateForDecoder(block, size)
#define STBI_FREE(block) freeForDecoder(block)
#include <stb_image.h>

namespace engine {
namespace {

/// The memory of the header reader, which needs a few kilobytes, and of the fixed tables of a decoder and the padded
/// blocks of a tiny JPEG, which a few megabytes hold.
constexpr std::size_t DECODER_SLACK = std::size_t{16} << 20;

/// Decoding takes a few times the picture's own bytes. A PNG of 16 bits a channel holds its unpacked rows (8 bytes a
/// pixel) beside its pixels at that depth (8 more) and then their conversion to 8 bits (4); an interlaced one holds one
/// pass more, at most half as much again. A progressive JPEG holds, for each of at most 4 components, 2 bytes of
/// coefficients and 1 of samples a pixel beside its 4 of result. Each stays within 8 times the 4 bytes of a pixel.
constexpr std::size_t DECODER_WORK_PER_BYTE = 8;

constexpr std::size_t MEBIBYTE = std::size_t{1} << 20;

/// A progressive JPEG has about ten scans, and each scan walks every block of the picture again, so that a small file
/// of thousands of empty scans kept the decoder, and a game that was asked to quit, busy for minutes.
constexpr int MAX_SCANS = 64;

constexpr std::uint8_t MARKER = 0xFF;
constexpr std::uint8_t START_OF_IMAGE = 0xD8;
constexpr std::uint8_t START_OF_SCAN = 0xDA;

bool isJpeg(std::span<const std::uint8_t> encoded) {
    return encoded.size() >= 2 && encoded[0] == MARKER && encoded[1] == START_OF_IMAGE;
}

/// At least the scans that the decoder would read: each begins with these two bytes, which the coded data between
/// markers never holds.
int countScans(std::span<const std::uint8_t> encoded) {
    int scans = 0;
    for (std::size_t at = 1; at < encoded.size(); ++at)
        scans += encoded[at - 1] == MARKER && encoded[at] == START_OF_SCAN;
    return scans;
}

/// Lends the decoder a budget for the length of the scope.
class BudgetScope {
public:
    explicit BudgetScope(DecoderBudget& budget) { decoder_budget = &budget; }
    ~BudgetScope() { decoder_budget = nullptr; }
    BudgetScope(const BudgetScope&) = delete;
    BudgetScope& operator=(const BudgetScope&) = delete;
};

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height) + " pixels";
}

/// Why a picture that declares that size, in those bytes, may not be decoded at all. The memory is judged first, as it
/// is the same on every machine.
std::optional<std::string> judge(std::span<const std::uint8_t> encoded, int width, int height, int largestSide) {
    if (const std::size_t bytes = Image::byteCount(width, height); bytes > Image::MAX_BYTES)
        return "is " + sizeText(width, height) + ", which would take " +
               std::to_string((bytes + MEBIBYTE - 1) / MEBIBYTE) + " MiB decoded, more than the " +
               std::to_string(Image::MAX_BYTES / MEBIBYTE) + " MiB that a picture may take";
    if (std::max(width, height) > largestSide)
        return "is " + sizeText(width, height) + ", more than the " + std::to_string(largestSide) +
               " a side that can be shown";
    if (const int scans = isJpeg(encoded) ? countScans(encoded) : 0; scans > MAX_SCANS)
        return "has " + std::to_string(scans) + " scans, more than the " + std::to_string(MAX_SCANS) +
               " that a picture may have";
    switch (pngUnpacking(encoded)) {
    case PngUnpacking::WithinItsRows:
        return std::nullopt;
    case PngUnpacking::PastItsRows:
        return "unpacks to more than a picture of " + sizeText(width, height) + " holds";
    case PngUnpacking::Unreadable:
        return "has data that can't be unpacked, as a picture of " + sizeText(width, height) + " must be";
    }
    return std::nullopt;
}

} // namespace

Image Image::decode(std::span<const std::uint8_t> encoded, int largestSide, std::string* why) {
    if (encoded.empty() || encoded.size() > INT_MAX)
        return {};
    const auto size = static_cast<int>(encoded.size());
    DecoderBudget budget{DECODER_SLACK};
    const BudgetScope scope(budget);

    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(encoded.data(), size, &width, &height, nullptr))
        return {};
    if (const std::optional<std::string> refusal = judge(encoded, width, height, largestSide)) {
        if (why)
            *why = *refusal;
        return {};
    }

    budget.limit = encoded.size() + DECODER_WORK_PER_BYTE * byteCount(width, height) + DECODER_SLACK;
    int decodedWidth = 0;
    int decodedHeight = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(encoded.data(), size, &decodedWidth, &decodedHeight, nullptr, CHANNELS), stbi_image_free);
    if (!pixels) {
        if (budget.exceeded && why)
            *why = "asks for more memory to decode than a picture of " + sizeText(width, height) + " needs";
        return {};
    }
    if (decodedWidth != width || decodedHeight != height)
        return {};
    return {width, height, Bytes(pixels.get(), pixels.get() + byteCount(width, height))};
}

} // namespace engine

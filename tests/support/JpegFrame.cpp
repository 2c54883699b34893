#include "tests/support/JpegFrame.h"

namespace {

constexpr std::uint8_t MARKER = 0xFF;
constexpr std::uint8_t START_OF_IMAGE = 0xD8;
constexpr std::uint8_t END_OF_IMAGE = 0xD9;
constexpr std::uint8_t START_OF_SCAN = 0xDA;
/// The frames of baseline, extended, progressive and lossless coding.
constexpr std::uint8_t FIRST_FRAME = 0xC0;
constexpr std::uint8_t LAST_FRAME = 0xC3;
/// A frame's height and then its width follow its marker, its length and its precision.
constexpr std::size_t FRAME_HEIGHT_AT = 5;
constexpr std::size_t FRAME_END = FRAME_HEIGHT_AT + 4;

int BigEndian16At(const engine::Bytes& bytes, std::size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

} // namespace

std::optional<engine::Size> JpegFrameSize(const engine::Bytes& jpeg) {
    const std::size_t size = jpeg.size();
    if (size < 4 || jpeg[0] != MARKER || jpeg[1] != START_OF_IMAGE || jpeg[size - 2] != MARKER ||
        jpeg[size - 1] != END_OF_IMAGE)
        return std::nullopt;
    // Each segment is its marker and its length, which counts itself and what follows.
    for (std::size_t at = 2; at + 4 <= size && jpeg[at] == MARKER;) {
        const std::uint8_t marker = jpeg[at + 1];
        const auto length = static_cast<std::size_t>(BigEndian16At(jpeg, at + 2));
        if (marker == START_OF_SCAN || length < 2)
            return std::nullopt;
        if (marker >= FIRST_FRAME && marker <= LAST_FRAME) {
            if (at + FRAME_END > size || FRAME_END > 2 + length)
                return std::nullopt;
            return engine::Size{static_cast<float>(BigEndian16At(jpeg, at + FRAME_HEIGHT_AT + 2)),
                                static_cast<float>(BigEndian16At(jpeg, at + FRAME_HEIGHT_AT))};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

/*
 * Converts bytes to Base64 and back. Both directions shift their input into a 32-bit buffer, of
 * which only the low nbBits bits are still waiting for output. Older bits stay above them and are
 * dropped by the modulo or the cast, so the buffer needs no clearing.
 */
#include "framework/services/knBase64.h"

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PADDING = '=';
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;

// Four digits carry three bytes. A last group of one or two bytes is padded to four digits.
constexpr std::size_t GROUP_DIGITS = 4;
constexpr std::size_t MAX_PADDING = 2;

} // namespace

std::string knBase64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int nbBits = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << BYTE_BITS | byte;
        for (nbBits += BYTE_BITS; nbBits >= DIGIT_BITS; nbBits -= DIGIT_BITS)
            text += ALPHABET[(bits >> (nbBits - DIGIT_BITS)) % ALPHABET.size()];
    }
    // Fills the last digit with zero bits on the right. The single byte 77 first gives 19, "T",
    // and leaves the bits 01; these become 010000, which is 16, "Q", and padding makes it "TQ==".
    if (nbBits > 0)
        text += ALPHABET[(bits << (DIGIT_BITS - nbBits)) % ALPHABET.size()];
    while (text.size() % GROUP_DIGITS != 0)
        text += PADDING;
    return text;
}

std::optional<engine::Bytes> knBase64::Decode(std::string_view text) {
    std::string digits(text);
    // Done first, or the line breaks would count in the length test.
    std::erase_if(digits, [](char character) { return character == '\n' || character == '\r'; });
    if (digits.size() % GROUP_DIGITS != 0)
        return std::nullopt;
    // A third padding character stays, and the loop below refuses it because it is not in the
    // alphabet.
    for (std::size_t padding = 0; padding < MAX_PADDING && digits.ends_with(PADDING); ++padding)
        digits.pop_back();

    engine::Bytes bytes;
    std::uint32_t bits = 0;
    int nbBits = 0;
    for (const char digit : digits) {
        const std::size_t value = ALPHABET.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = bits << DIGIT_BITS | static_cast<std::uint32_t>(value);
        nbBits += DIGIT_BITS;
        if (nbBits >= BYTE_BITS) {
            nbBits -= BYTE_BITS;
            bytes.push_back(static_cast<std::uint8_t>(bits >> nbBits));
        }
    }
    return bytes;
}

/*
 * Decodes fields from a shrinking view of the bytes. Every read goes through _Read, which cuts the
 * request to what is left, so data that ends early yields zeros or shorter text but no read past
 * the end.
 */
#include "game/model/LegacyReader.h"

#include <algorithm>
#include <bit>

int LegacyReader::ReadInt() {
    std::uint32_t bits = 0;
    // Lowest byte first: the bytes 2C 01 00 00 give 300.
    for (int shift = 0; shift < 32; shift += 8)
        bits |= std::uint32_t{_ReadOne()} << shift;
    return static_cast<std::int32_t>(bits);
}

bool LegacyReader::ReadBool() {
    return _ReadOne() == 1;
}

char LegacyReader::ReadChar() {
    return static_cast<char>(_ReadOne());
}

float LegacyReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

std::string LegacyReader::ReadString() {
    // A negative length counts as 0. The whole field is consumed, even when a zero ends the text
    // early.
    const auto bytes = _Read(std::max(ReadInt(), 0));
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

std::uint8_t LegacyReader::_ReadOne() {
    const auto bytes = _Read(1);
    return bytes.empty() ? 0 : bytes.front();
}

std::span<const std::uint8_t> LegacyReader::_Read(std::uint64_t nbBytes) {
    const auto bytes = _rest.first(std::min<std::uint64_t>(nbBytes, _rest.size()));
    _rest = _rest.subspan(bytes.size());
    return bytes;
}

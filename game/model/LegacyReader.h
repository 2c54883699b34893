#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

/// Reads the little-endian fields of a legacy save one after the other. Whatever lies past the end reads as zero.
class LegacyReader {
public:
    /// The bytes must outlive the reader.
    explicit LegacyReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    int ReadInt();
    /// True only for the byte 1.
    bool ReadBool();
    char ReadChar();
    float ReadFloat();
    /// A length, then that many bytes, of which those before the first zero are the text.
    std::string ReadString();

    void Skip(std::uint64_t nbBytes) { _Read(nbBytes); }
    bool IsAtEnd() const { return _rest.empty(); }

private:
    std::uint8_t _ReadOne();
    /// Fewer bytes when the data ends first.
    std::span<const std::uint8_t> _Read(std::uint64_t nbBytes);

    std::span<const std::uint8_t> _rest;
};

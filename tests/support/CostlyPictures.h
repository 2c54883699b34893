#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

/// Picture files made to cost whoever reads them far more than their few bytes: a PNG of zeros declares any size, and
/// its data may unpack to more than that size holds, or claim more bytes than the file has.
struct ZerosPng {
    int width = 1;
    int height = 1;
    int bit_depth = 8;
    /// 6 is red, green, blue and alpha; 3 takes its colours from a palette, which is then given one.
    int colour_type = 6;
    bool interlaced = false;
    /// What the pixel data unpacks to; by default, as much as the declared size needs.
    std::optional<std::uint64_t> unpacked;
    /// What the data chunk says it holds; by default, the truth.
    std::optional<std::uint32_t> claimed_length;
    /// The data's bytes a chunk, each chunk after an empty one; 0 gives all of it to one chunk.
    std::size_t data_piece = 0;
    /// A compressed text before the data, which unpacks to that many zeros; none when 0.
    std::uint64_t text_unpacked = 0;
    /// Texts of one letter before the data, each a chunk of its own.
    int short_texts = 0;
    /// A text stored as it is before the data, of that many letters; none when 0.
    std::size_t stored_text = 0;

    std::string Bytes() const;

    /// What the rows of the declared size unpack to: each pixel's bits rounded up to whole bytes a row, after a filter
    /// byte, and for an interlaced picture the same for each of its seven passes.
    std::uint64_t Rows() const;
};

/// Some 8 KB, and within what a picture may take: 8192x8192 pixels of one colour of a palette, a bit each, which take
/// 256 MiB decoded.
inline const ZerosPng PICTURE_OF_256_MIB{.width = 8192, .height = 8192, .bit_depth = 1, .colour_type = 3};

/// The same PNG with its data unpacking to `past` zeros more than before, deflated afresh and spread over chunks of
/// `piece` bytes, each after an empty one (0: one chunk). The chunks around the data stay as they were.
std::string RepackedPng(const std::string& png, std::size_t past, std::size_t piece = 0);

// JPEGs, which no picture of the game is, and which a reader of pictures from outside may be handed all the same.
// `folder` is where each is written on the way.

/// A small JPEG whose frame declares that size.
std::string JpegDeclaring(int width, int height, const std::string& folder);

/// A small JPEG whose scans are coded with tables that it never defines.
std::string JpegWithoutCodeTables(const std::string& folder);

/// A small JPEG whose code table has more codes than there are symbols of 8 bits.
std::string JpegOfTooManyCodes(const std::string& folder);

/// Whether this program was built with the address sanitizer, whose allocator takes the place of the C library's: it
/// reserves terabytes of address space for its own books, and fills each block that it hands out in its own way.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UNDER_ADDRESS_SANITIZER = true;
#elif defined(__has_feature)
inline constexpr bool UNDER_ADDRESS_SANITIZER = __has_feature(address_sanitizer);
#else
inline constexpr bool UNDER_ADDRESS_SANITIZER = false;
#endif

/// The most memory that the process has had resident, in bytes, since it started or since its peak was last reset.
std::uint64_t PeakMemoryOf(pid_t process);

/// The address space that the process has now, in bytes, and the most that it has had: what a limit on it must allow.
std::uint64_t AddressSpaceOf(pid_t process);
std::uint64_t PeakAddressSpaceOf(pid_t process);

/// Starts this process's peak memory again from what it holds now. False where the system does not allow it.
bool ResetPeakMemory();

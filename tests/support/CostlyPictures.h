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
    /// Marked as made for a phone of one maker, whose data is deflated without the zlib stream's header and check.
    bool bare = false;
    /// What the pixel data unpacks to; by default, as much as the declared size needs.
    std::optional<std::uint64_t> unpacked;
    /// What the data chunk says it holds; by default, the truth.
    std::optional<std::uint32_t> claimed_length;
    /// The window, as a power of two, that the zlib stream's header claims. The decoder reads past any claim, and a
    /// strict inflater refuses one over 15 outright.
    int claimed_window_log = 15;
    /// Packed by hand with a table of 287 codes for literals and lengths, one more than deflate allows: the decoder
    /// unpacks it all the same, while a strict inflater refuses it at the table.
    bool extra_code = false;
    /// The data's bytes a chunk, each chunk followed by an empty one; 0 gives all of it to one chunk. An empty first
    /// chunk is left out, as the decoder then copies nothing from a null buffer, which the sanitizer stops.
    std::size_t data_piece = 0;

    std::string Bytes() const;

    /// What the rows of the declared size unpack to: each pixel's bits rounded up to whole bytes a row, after a filter
    /// byte, and for an interlaced picture the same for each of its seven passes.
    std::uint64_t Rows() const;
};

/// A small JPEG whose frame declares that size. `folder` is where it is written on the way.
std::string JpegDeclaring(int width, int height, const std::string& folder);

/// A small JPEG whose picture is coded again and again, in that many scans. `folder` is where it is written on the way.
std::string JpegOfScans(int scans, const std::string& folder);

/// The most memory that the process has had resident, in bytes, since it started or since its peak was last reset.
std::uint64_t PeakMemoryOf(pid_t process);

/// Starts this process's peak memory again from what it holds now. False where the system does not allow it.
bool ResetPeakMemory();

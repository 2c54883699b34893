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
    /// What the pixel data unpacks to; by default, as much as the declared size needs.
    std::optional<std::uint64_t> unpacked;
    /// What the data chunk says it holds; by default, the truth.
    std::optional<std::uint32_t> claimed_length;

    std::string Bytes() const;
};

/// A small JPEG whose frame declares that size. `folder` is where it is written on the way.
std::string JpegDeclaring(int width, int height, const std::string& folder);

/// A small JPEG whose picture is coded again and again, in that many scans. `folder` is where it is written on the way.
std::string JpegOfScans(int scans, const std::string& folder);

/// The most memory that the process has had resident, in bytes, since it started or since its peak was last reset.
std::uint64_t PeakMemoryOf(pid_t process);

/// Starts this process's peak memory again from what it holds now. False where the system does not allow it.
bool ResetPeakMemory();

#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// The decoder unpacks a PNG's data into a buffer that starts at the size which the header implies and doubles for as
/// long as the data goes on, so a small file of zeros took gigabytes before the decoder's budget stopped it. A sound
/// PNG's data unpacks to exactly its rows, so this counts what the data unpacks to, into a small buffer that is thrown
/// away, and stops as soon as the count passes the rows: the check costs no memory and little time, even on a bomb.
///
/// The count reads the stream's header as the decoder does, which ignores the window that it claims and its check. The
/// inflater behind the count is stricter than the decoder in the stream itself (it refuses a code table that deflate
/// does not allow, which the decoder takes), and data that it can't read can't be shown to stay within the rows.
enum class PngUnpacking : std::uint8_t {
    /// Within the rows, or nothing that the count reads (no PNG, no header, no data): left to the decoder.
    WithinItsRows,
    PastItsRows,
    /// A stream that the count could not read to its end or past the rows.
    Unreadable,
};

PngUnpacking pngUnpacking(std::span<const std::uint8_t> encoded);

} // namespace engine

#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// The decoder unpacks a PNG's data into a buffer that starts at the size which the header implies and doubles for as
/// long as the data goes on, so a small file of zeros took gigabytes before the decoder's budget stopped it. A sound
/// PNG's data unpacks to exactly its rows, so this counts what the data unpacks to, into a small buffer that is thrown
/// away, and stops as soon as the count passes the rows: the check costs no memory and little time, even on a bomb.
///
/// True only when the data is seen to unpack to more than the rows that the header declares. Bytes that the walk can't
/// read (no PNG, no header, a damaged stream) give false, and are left to the decoder, which refuses damage itself.
bool pngUnpacksPastItsRows(std::span<const std::uint8_t> encoded);

} // namespace engine

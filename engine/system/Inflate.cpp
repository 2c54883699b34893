#include "engine/system/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace engine {

std::optional<Bytes> inflate(std::span<const std::uint8_t> packed) {
    constexpr int ZLIB_OR_GZIP = MAX_WBITS + 32;
    constexpr std::size_t FIRST_CAPACITY = 16384;

    z_stream stream{};
    if (packed.size() > MAX_PAYLOAD_SIZE || inflateInit2(&stream, ZLIB_OR_GZIP) != Z_OK)
        return std::nullopt;
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());

    // The buffer may grow to one byte over the limit, which tells a stream at the limit from one beyond it.
    Bytes bytes;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= MAX_PAYLOAD_SIZE) {
        bytes.resize(std::clamp<std::size_t>(stream.total_out * 2, FIRST_CAPACITY, MAX_PAYLOAD_SIZE + 1));
        stream.next_out = bytes.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(bytes.size() - stream.total_out);
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    bytes.resize(stream.total_out);
    inflateEnd(&stream);

    if (status != Z_STREAM_END || bytes.size() > MAX_PAYLOAD_SIZE)
        return std::nullopt;
    return bytes;
}

} // namespace engine

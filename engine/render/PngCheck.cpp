#include "engine/render/PngCheck.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

/// A chunk is its length, its type, its data and a check of its type and data.
constexpr std::size_t LENGTH_BYTES = 4;
constexpr std::size_t TYPE_BYTES = 4;
constexpr std::size_t CHECK_BYTES = 4;
constexpr std::size_t CHUNK_FRAME = LENGTH_BYTES + TYPE_BYTES + CHECK_BYTES;

/// Width and height, of four bytes each, then one byte each of bit depth, colour type, compression, filter and
/// interlace method.
constexpr std::size_t HEADER_BYTES = 13;
constexpr std::size_t DEPTH_AT = 8;
constexpr std::size_t COLOUR_AT = 9;
constexpr std::size_t INTERLACE_AT = 12;

constexpr std::uint64_t UNBOUNDED = std::numeric_limits<std::uint64_t>::max();

enum class ColourType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

enum class Interlace : std::uint8_t { None = 0, Adam7 = 1 };

struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> data;
};

struct Header {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    Interlace interlace = Interlace::None;
};

/// The seven passes of an interlaced picture: the first column and row of each, and its steps across and down.
struct Pass {
    std::uint64_t column;
    std::uint64_t row;
    std::uint64_t across;
    std::uint64_t down;
};
constexpr std::array<Pass, 7> ADAM7 = {
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::size_t at = 0; at < LENGTH_BYTES; ++at)
        value = value << 8 | bytes[at];
    return value;
}

/// Reads the chunks in turn; each length is checked against the bytes left, so the walk never reads past the file.
class ChunkWalk {
public:
    explicit ChunkWalk(std::span<const std::uint8_t> chunks) : _rest(chunks) {}

    /// Nothing at the end of the bytes, or where a chunk claims more of them than are left.
    std::optional<Chunk> next() {
        if (_rest.size() < CHUNK_FRAME || bigEndian(_rest) > _rest.size() - CHUNK_FRAME)
            return std::nullopt;
        const std::size_t length = bigEndian(_rest);
        const auto* type = reinterpret_cast<const char*>(_rest.data() + LENGTH_BYTES);
        const Chunk chunk{{type, TYPE_BYTES}, _rest.subspan(LENGTH_BYTES + TYPE_BYTES, length)};
        _rest = _rest.subspan(CHUNK_FRAME + length);
        return chunk;
    }

private:
    std::span<const std::uint8_t> _rest;
};

/// The channels of a pixel, or 0 for a depth that the decoder takes for no colour type. The decoder takes depths that
/// the colour type does not allow, and so must the count, with the same rows.
std::uint64_t channelsOf(ColourType colour, std::uint8_t depth) {
    if (!std::has_single_bit(depth) || depth > 16)
        return 0;
    switch (colour) {
    case ColourType::Grey:
        return 1;
    case ColourType::Palette:
        return depth <= 8 ? 1 : 0;
    case ColourType::Rgb:
        return 3;
    case ColourType::GreyAlpha:
        return 2;
    case ColourType::Rgba:
        return 4;
    }
    return 0;
}

std::optional<Header> readHeader(const Chunk& chunk) {
    if (chunk.type != "IHDR" || chunk.data.size() != HEADER_BYTES)
        return std::nullopt;
    const std::span<const std::uint8_t> data = chunk.data;
    const auto interlace = static_cast<Interlace>(data[INTERLACE_AT]);
    const std::uint64_t channels = channelsOf(static_cast<ColourType>(data[COLOUR_AT]), data[DEPTH_AT]);
    if (channels == 0 || (interlace != Interlace::None && interlace != Interlace::Adam7))
        return std::nullopt;
    return Header{bigEndian(data), bigEndian(data.subspan(LENGTH_BYTES)), channels * data[DEPTH_AT], interlace};
}

/// What the count needs to know before the data comes: the header, which comes first, and whether the data is a bare
/// deflate stream, as it is in a file with a CgBI chunk anywhere before its end.
struct Layout {
    Header header;
    bool bare = false;
};

std::optional<Layout> readLayout(std::span<const std::uint8_t> chunks) {
    ChunkWalk walk(chunks);
    std::optional<Header> header;
    bool bare = false;
    for (std::optional<Chunk> chunk = walk.next(); chunk && chunk->type != "IEND"; chunk = walk.next()) {
        if (chunk->type == "CgBI")
            bare = true;
        else if (!header && !(header = readHeader(*chunk)))
            return std::nullopt;
    }
    return header ? std::optional(Layout{*header, bare}) : std::nullopt;
}

/// The rows of a picture of that size unpack to its pixels' bits, rounded up to a whole byte, and a filter byte each.
/// A width of at most 2^32 pixels of at most 64 bits fits; the product with the height may not, and then saturates.
std::uint64_t rowsOf(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel) {
    if (width == 0 || height == 0)
        return 0;
    const std::uint64_t row = 1 + (width * bitsPerPixel + 7) / 8;
    return row > UNBOUNDED / height ? UNBOUNDED : row * height;
}

std::uint64_t unpackedSize(const Header& header) {
    if (header.interlace == Interlace::None)
        return rowsOf(header.width, header.height, header.bitsPerPixel);
    std::uint64_t total = 0;
    for (const Pass& pass : ADAM7) {
        const auto cells = [](std::uint64_t side, std::uint64_t first, std::uint64_t step) {
            return side > first ? (side - first + step - 1) / step : 0;
        };
        const std::uint64_t rows = rowsOf(cells(header.width, pass.column, pass.across),
                                          cells(header.height, pass.row, pass.down), header.bitsPerPixel);
        total = rows > UNBOUNDED - total ? UNBOUNDED : total + rows;
    }
    return total;
}

/// The two bytes before the deflated data of a zlib stream: the method and the window that it claims, then flags and a
/// check that makes the pair a multiple of 31.
constexpr std::size_t ZLIB_HEADER_BYTES = 2;
constexpr std::uint8_t METHOD_MASK = 0x0F;
constexpr std::uint8_t METHOD_DEFLATE = 8;
constexpr std::uint8_t PRESET_DICTIONARY = 0x20;
constexpr unsigned ZLIB_HEADER_DIVISOR = 31;

/// The header as the decoder takes it: deflate, no preset dictionary, and any window, as it keeps all it unpacks.
bool zlibHeaderIsTaken(std::uint8_t method, std::uint8_t flags) {
    return (method & METHOD_MASK) == METHOD_DEFLATE && !(flags & PRESET_DICTIONARY) &&
           (unsigned{method} << 8 | flags) % ZLIB_HEADER_DIVISOR == 0;
}

/// Counts what a zlib stream, fed a piece at a time, unpacks to, into a small buffer that is thrown away. The header is
/// read here and the deflated data after it bare, as the inflater would refuse a window that the decoder takes.
class UnpackedCount {
public:
    UnpackedCount(std::uint64_t bound, bool bare)
        : _bound(bound), _headerLeft(bare ? 0 : ZLIB_HEADER_BYTES), _open(inflateInit2(&_stream, -MAX_WBITS) == Z_OK) {}
    ~UnpackedCount() {
        if (_open)
            inflateEnd(&_stream);
    }
    UnpackedCount(const UnpackedCount&) = delete;
    UnpackedCount& operator=(const UnpackedCount&) = delete;

    /// False once more is not worth feeding: the stream has ended, is damaged, or has passed the bound.
    bool feed(std::span<const std::uint8_t> piece) {
        if (!_open)
            return false;
        piece = _takeHeader(piece);
        if (_unreadable)
            return false;
        if (_headerLeft > 0)
            return true;
        _stream.next_in = piece.data();
        _stream.avail_in = static_cast<uInt>(piece.size());
        int status = Z_OK;
        do {
            _stream.next_out = _sink.data();
            _stream.avail_out = static_cast<uInt>(_sink.size());
            status = ::inflate(&_stream, Z_NO_FLUSH);
            _count += _sink.size() - _stream.avail_out;
            if (_count > _bound)
                return false;
        } while (status == Z_OK && (_stream.avail_in > 0 || _stream.avail_out == 0));
        // Having nothing left to work on only means that the stream goes on in the next piece. Running out of memory
        // says nothing of the stream, and leaves it to the decoder's budget.
        _unreadable = status == Z_DATA_ERROR || status == Z_NEED_DICT || status == Z_STREAM_ERROR;
        return status == Z_OK || status == Z_BUF_ERROR;
    }

    PngUnpacking result() const {
        if (_count > _bound)
            return PngUnpacking::PastItsRows;
        return _unreadable ? PngUnpacking::Unreadable : PngUnpacking::WithinItsRows;
    }

private:
    static constexpr std::size_t SINK_BYTES = 16384;

    /// The data chunks may split the header anywhere, even one byte to a chunk.
    std::span<const std::uint8_t> _takeHeader(std::span<const std::uint8_t> piece) {
        const std::size_t taken = std::min(_headerLeft, piece.size());
        std::copy_n(piece.begin(), taken, _header.end() - _headerLeft);
        _headerLeft -= taken;
        if (taken > 0 && _headerLeft == 0)
            _unreadable = !zlibHeaderIsTaken(_header[0], _header[1]);
        return piece.subspan(taken);
    }

    std::uint64_t _bound;
    std::uint64_t _count = 0;
    std::size_t _headerLeft;
    std::array<std::uint8_t, ZLIB_HEADER_BYTES> _header{};
    bool _unreadable = false;
    z_stream _stream{};
    bool _open;
    std::array<Bytef, SINK_BYTES> _sink{};
};

} // namespace

PngUnpacking pngUnpacking(std::span<const std::uint8_t> encoded) {
    if (encoded.size() < SIGNATURE.size() || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), encoded.begin()))
        return PngUnpacking::WithinItsRows;
    const std::span<const std::uint8_t> chunks = encoded.subspan(SIGNATURE.size());
    const std::optional<Layout> layout = readLayout(chunks);
    if (!layout)
        return PngUnpacking::WithinItsRows;
    UnpackedCount count(unpackedSize(layout->header), layout->bare);
    ChunkWalk walk(chunks);
    for (std::optional<Chunk> chunk = walk.next(); chunk && chunk->type != "IEND"; chunk = walk.next()) {
        if (chunk->type == "IDAT" && !count.feed(chunk->data))
            break;
    }
    return count.result();
}

} // namespace engine

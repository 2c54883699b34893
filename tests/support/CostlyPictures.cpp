/*
 * Builds PNG and JPEG files whose headers, data or tables ask much of a decoder, and reads a
 * process's memory figures from /proc. The PNGs are put together chunk by chunk: zlib packs runs
 * of zeros piecewise, and Chunk frames them with a length and a checksum. The JPEGs start as a
 * small valid picture written by the engine, in which a few bytes are then replaced or cut out.
 * Bytes relies on Rows for the amount of data when none is given.
 */
#include "tests/support/CostlyPictures.h"

#include "engine/render/Image.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// The constants with zero or binary bytes are used with explicit lengths; here sizeof less one
// leaves out the terminator and gives 8.
constexpr char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
constexpr int PALETTE = 3;
/// A black entry, for a palette of one colour.
constexpr char PALETTE_ENTRY[] = "\0\0\0";
/// The marker of a baseline frame, whose height and width follow its length and precision.
constexpr char START_OF_FRAME[] = "\xFF\xC0";
// Two bytes of marker, two of length and one of precision come before the height.
constexpr std::size_t FRAME_HEIGHT_OFFSET = 5;
/// The marker of a segment of code tables, whose length follows.
constexpr char DEFINE_CODE_TABLES[] = "\xFF\xC4";
/// A table gives how many codes it has of each length from 1 to 16 bits, then the symbol of each code.
constexpr std::size_t TABLE_LENGTHS = 16;
/// One more than a table of 8-bit symbols may have.
constexpr std::size_t TOO_MANY_CODES = 257;

// PNG stores its numbers with the highest byte first: 276 becomes 00 00 01 14.
void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift));
}

// A chunk is its data's length, a type of four letters, the data, and a CRC over type and data but
// not the length. A claimed length replaces only the number written in front; the data and its CRC
// stay true.
std::string Chunk(const std::string& type, const std::string& data, std::optional<std::uint32_t> claimed = {}) {
    std::string chunk;
    AppendBigEndian(chunk, claimed.value_or(static_cast<std::uint32_t>(data.size())));
    const std::string body = type + data;
    chunk += body;
    AppendBigEndian(chunk, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return chunk;
}

/// Zeros compress a thousand to one, so even a gigabyte is deflated a piece at a time.
std::string DeflatedZeros(std::uint64_t count) {
    constexpr std::size_t PIECE = std::size_t{1} << 20;
    const std::vector<Bytef> zeros(PIECE);
    std::vector<Bytef> out(PIECE);
    std::string packed;
    z_stream stream{};
    // Z_RLE looks only for repeats of the previous byte, which is all that zeros need and quicker
    // than a full search.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(count, PIECE));
        count -= piece;
        // The last piece must carry Z_FINISH, or the stream would lack its end. For 2.5 MiB the
        // pieces are 1, 1 and 0.5 MiB; a count of 0 still makes one pass and gives a complete,
        // empty stream.
        flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            packed.append(out.begin(), out.end() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return packed;
}

// Reading past the end throws std::out_of_range, through at().
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t byte = at; byte < at + 4; ++byte)
        value = value << 8 | static_cast<unsigned char>(bytes.at(byte));
    return value;
}

std::string Inflated(const std::string& packed) {
    std::string unpacked;
    std::vector<Bytef> out(std::size_t{1} << 16);
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    // Data that stops early makes inflate report Z_BUF_ERROR once it can't go on, which ends the
    // loop as any other error does. Only Z_STREAM_END counts as success.
    while (status == Z_OK) {
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(out.begin(), out.end() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("the PNG's data can't be unpacked");
    return unpacked;
}

std::string Deflated(const std::string& unpacked) {
    // The bound is the worst case; compress2 then sets size to what it really wrote, and the
    // string is cut to that.
    uLongf size = compressBound(static_cast<uLong>(unpacked.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(unpacked.data()),
              static_cast<uLong>(unpacked.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

std::string SmallJpeg(const std::string& folder) {
    // The name is simply appended, so the folder has to end with a slash.
    const std::string path = folder + "small.jpg";
    if (!engine::Image::blank(8, 8).save(path))
        throw std::runtime_error("cannot write " + path);
    const engine::Bytes written = *engine::files::read(path);
    return {written.begin(), written.end()};
}

/// Where the segment of code tables begins in a JPEG, and its length with its marker.
std::pair<std::size_t, std::size_t> CodeTables(const std::string& jpeg) {
    // The 2 limits the search to the marker's own bytes, without the literal's terminator.
    const std::size_t at = jpeg.find(DEFINE_CODE_TABLES, 0, 2);
    if (at == std::string::npos || at + 4 > jpeg.size())
        throw std::runtime_error("no code tables in the small JPEG");
    // The stored length counts its own two bytes but not the marker: 01 A2 is 418, so 420 bytes
    // are to be replaced or erased.
    const std::size_t length = static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]);
    return {at, 2 + length};
}

/// A figure of the process's status, given there in kibibytes, in bytes.
std::uint64_t StatusOf(pid_t process, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    constexpr std::uint64_t KIBIBYTE = 1024;
    for (std::string word; status >> word;) {
        // The name is compared with its colon, as the file writes it, and the figure is the next
        // word. A process that has ended but not been waited for has no memory lines, and so ends
        // in the exception.
        if (word == name) {
            std::uint64_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes * KIBIBYTE;
        }
    }
    throw std::runtime_error("no " + name + " in the status of process " + std::to_string(process));
}

} // namespace

std::string ZerosPng::Bytes() const {
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // After width and height come depth, colour type, compression method, filter method and
    // interlacing, which makes the header's 13 bytes.
    header += {static_cast<char>(bit_depth), static_cast<char>(colour_type), 0, 0, static_cast<char>(interlaced)};
    const std::string palette =
        colour_type == PALETTE ? Chunk("PLTE", std::string(PALETTE_ENTRY, sizeof PALETTE_ENTRY - 1)) : "";
    const std::string data = DeflatedZeros(unpacked.value_or(Rows()));
    // The claimed length takes effect only when the data goes into one chunk.
    std::string chunks = data_piece == 0 ? Chunk("IDAT", data, claimed_length) : "";
    for (std::size_t at = 0; data_piece > 0 && at < data.size(); at += data_piece)
        chunks += Chunk("IDAT", "") + Chunk("IDAT", data.substr(at, data_piece));
    // A keyword, the end of it, and the one method of compression.
    std::string text =
        text_unpacked > 0 ? Chunk("zTXt", std::string("Comment\0\0", 9) + DeflatedZeros(text_unpacked)) : "";
    for (int count = 0; count < short_texts; ++count)
        text += Chunk("tEXt", std::string("Comment\0a", 9));
    if (stored_text > 0)
        text += Chunk("tEXt", std::string("Comment\0", 8) + std::string(stored_text, 'a'));
    // The header has to come first and the palette before the data; the texts stand ahead of the
    // data so that a reader meets them before any pixel.
    return std::string(PNG_SIGNATURE, sizeof PNG_SIGNATURE - 1) + Chunk("IHDR", header) + palette + text + chunks +
           Chunk("IEND", "");
}

// Collects the data of all IDAT chunks into one stream, unpacks it, adds the zeros and packs it
// again. It expects a well-formed PNG, since it steps from chunk to chunk by their lengths.
std::string RepackedPng(const std::string& png, std::size_t past, std::size_t piece) {
    // Length, type and CRC, four bytes each, around the data.
    constexpr std::size_t CHUNK_FRAME = 12;
    std::string before = png.substr(0, sizeof PNG_SIGNATURE - 1);
    std::string data;
    std::string after;
    for (std::size_t at = before.size(); at < png.size();) {
        const std::size_t length = BigEndianAt(png, at);
        const std::string type = png.substr(at + 4, 4);
        if (type == "IDAT")
            data += png.substr(at + 8, length);
        else
            (data.empty() ? before : after) += png.substr(at, CHUNK_FRAME + length);
        at += CHUNK_FRAME + length;
    }
    const std::string packed = Deflated(Inflated(data) + std::string(past, '\0'));
    std::string chunks = piece == 0 ? Chunk("IDAT", packed) : "";
    for (std::size_t at = 0; piece > 0 && at < packed.size(); at += piece)
        chunks += Chunk("IDAT", "") + Chunk("IDAT", packed.substr(at, piece));
    return before + chunks + after;
}

std::uint64_t ZerosPng::Rows() const {
    // Channels by colour type; at() throws std::out_of_range for a type that PNG doesn't define.
    const std::map<int, std::uint64_t> channels{{0, 1}, {2, 3}, {3, 1}, {4, 2}, {6, 4}};
    const std::uint64_t bits = channels.at(colour_type) * static_cast<std::uint64_t>(bit_depth);
    // Each row begins with its filter's number, 0 here too.
    const auto rows = [bits](std::uint64_t across, std::uint64_t down) {
        // 8192 pixels of one bit make 1024 bytes and the filter byte, so 8192 such rows take
        // 8,396,800 bytes. A pass without columns has no rows at all, hence no filter bytes
        // either.
        return across == 0 ? 0 : down * (1 + (across * bits + 7) / 8);
    };
    if (!interlaced)
        return rows(width, height);
    // Pass by pass: the first column and row, and the steps across and down.
    constexpr int PASSES[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    // How many of a side's pixels fall into a pass, rounded up: from 4 in steps of 8, a side of 5
    // has (5 - 4 + 7) / 8 = 1, and a side of 4 has none.
    const auto count = [](int side, int first, int step) {
        return side > first ? (side - first + step - 1) / step : 0;
    };
    // A picture of 1x1 with four 8-bit channels has a pixel in the first pass only, which makes 5
    // bytes.
    std::uint64_t total = 0;
    for (const auto& [column, row, across, down] : PASSES)
        total += rows(count(width, column, across), count(height, row, down));
    return total;
}

std::string JpegDeclaring(int width, int height, const std::string& folder) {
    std::string bytes = SmallJpeg(folder);
    const std::size_t frame = bytes.find(START_OF_FRAME, 0, 2);
    if (frame == std::string::npos)
        throw std::runtime_error("no baseline frame in the small JPEG");
    std::string size;
    // Both are 16-bit fields, height first: 65535 wide and 1 high gives 00 01 FF FF. Higher bits
    // of either are lost.
    AppendBigEndian(size, static_cast<std::uint32_t>(height) << 16 | static_cast<std::uint16_t>(width));
    // Four bytes replace four, so the segment's length and all that follows stay right.
    bytes.replace(frame + FRAME_HEIGHT_OFFSET, size.size(), size);
    return bytes;
}

std::string JpegWithoutCodeTables(const std::string& folder) {
    std::string bytes = SmallJpeg(folder);
    const auto [tables, length] = CodeTables(bytes);
    // The marker goes together with its segment, so the next segment's marker follows directly on
    // the previous one.
    return bytes.erase(tables, length);
}

std::string JpegOfTooManyCodes(const std::string& folder) {
    std::string bytes = SmallJpeg(folder);
    const auto [tables, length] = CodeTables(bytes);
    // The first table of the first class, with 2 codes of 15 bits and 255 of 16, each for symbol 0.
    std::string counts(TABLE_LENGTHS, '\0');
    // 2 + 255 makes the 257 codes. Codes this long take up little of the code space, so the
    // lengths alone could still form a valid code; it is their number that is too high.
    counts[TABLE_LENGTHS - 2] = 2;
    counts[TABLE_LENGTHS - 1] = static_cast<char>(255);
    const std::string table = '\0' + counts + std::string(TOO_MANY_CODES, '\0');
    // The length covers itself, the byte of class and number, 16 counts and 257 symbols: 2 + 1 +
    // 16 + 257 = 276, written as 01 14.
    const std::size_t segment = 2 + table.size();
    const std::string header{DEFINE_CODE_TABLES[0], DEFINE_CODE_TABLES[1], static_cast<char>(segment >> 8),
                             static_cast<char>(segment)};
    return bytes.replace(tables, length, header + table);
}

std::uint64_t PeakMemoryOf(pid_t process) {
    return StatusOf(process, "VmHWM:");
}

std::uint64_t AddressSpaceOf(pid_t process) {
    return StatusOf(process, "VmSize:");
}

std::uint64_t PeakAddressSpaceOf(pid_t process) {
    return StatusOf(process, "VmPeak:");
}

bool ResetPeakMemory() {
    // Writing 5 there resets the peak of the resident set.
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    // The stream buffers the write, so a refusal by the kernel shows only after the flush. A file
    // that could not be opened gives false too.
    refs.flush();
    return refs.good();
}

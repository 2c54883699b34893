#include "tests/support/CostlyPictures.h"

#include "engine/render/Image.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

constexpr char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
constexpr int PALETTE = 3;
/// A black entry, for a palette of one colour.
constexpr char PALETTE_ENTRY[] = "\0\0\0";
/// The marker of a baseline frame, whose height and width follow its length and precision.
constexpr char START_OF_FRAME[] = "\xFF\xC0";
constexpr std::size_t FRAME_HEIGHT_OFFSET = 5;
constexpr char START_OF_SCAN[] = "\xFF\xDA";
constexpr char END_OF_IMAGE[] = "\xFF\xD9";

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift));
}

std::string Chunk(const std::string& type, const std::string& data, std::optional<std::uint32_t> claimed = {}) {
    std::string chunk;
    AppendBigEndian(chunk, claimed.value_or(static_cast<std::uint32_t>(data.size())));
    const std::string body = type + data;
    chunk += body;
    AppendBigEndian(chunk, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return chunk;
}

/// Zeros compress a thousand to one, so even a gigabyte is deflated a piece at a time.
std::string DeflatedZeros(std::uint64_t count, bool bare) {
    constexpr std::size_t PIECE = std::size_t{1} << 20;
    const std::vector<Bytef> zeros(PIECE);
    std::vector<Bytef> out(PIECE);
    std::string packed;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, bare ? -MAX_WBITS : MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(count, PIECE));
        count -= piece;
        flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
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

/// Deflate's bits run from the lowest of each byte; a code goes from its highest bit.
class BitWriter {
public:
    void Value(std::uint32_t value, int bits) {
        for (int at = 0; at < bits; ++at)
            Bit(value >> at & 1);
    }
    void Code(std::uint32_t code, int bits) {
        for (int at = bits - 1; at >= 0; --at)
            Bit(code >> at & 1);
    }
    std::string Bytes() const { return _bytes; }

private:
    void Bit(std::uint32_t bit) {
        if (_used % 8 == 0)
            _bytes.push_back(0);
        _bytes.back() = static_cast<char>(_bytes.back() | bit << _used % 8);
        ++_used;
    }

    std::string _bytes;
    std::size_t _used = 0;
};

/// One block whose table gives literal 0 one bit, the end of the block and the longest match two each, and the
/// nearest distance one bit: after the first zero, each three bits repeat 258 more.
std::string HandPackedZeros(std::uint64_t count) {
    constexpr int LONGEST_MATCH = 258;
    constexpr std::uint32_t ZLIB_HEADER[] = {0x78, 0x01};
    BitWriter bits;
    bits.Value(1, 1); // the last block
    bits.Value(2, 2); // with its own codes
    bits.Value(287 - 257, 5);
    bits.Value(1 - 1, 5);
    // The code lengths' own code, in its fixed order 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1:
    // two bits each for lengths 0, 1 and 2 and for a run of zeros (18), whose codes are 00, 01, 10 and 11.
    bits.Value(18 - 4, 4);
    for (const int length : {0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2})
        bits.Value(length, 3);
    const auto zeros = [&bits](std::uint32_t run) {
        bits.Code(3, 2);
        bits.Value(run - 11, 7);
    };
    bits.Code(1, 2); // literal 0: 1 bit
    zeros(138);
    zeros(117);      // literals 1 to 255
    bits.Code(2, 2); // the end of the block: 2 bits
    zeros(28);       // lengths 3 to 257
    bits.Code(2, 2); // a length of 258: 2 bits
    bits.Code(0, 2); // symbol 286, which only the table counts
    bits.Code(1, 2); // distance 1: 1 bit
    for (std::uint64_t left = count; left > 0;) {
        if (left == count || left < LONGEST_MATCH) {
            bits.Code(0, 1);
            --left;
        } else {
            bits.Code(3, 2);
            bits.Code(0, 1);
            left -= LONGEST_MATCH;
        }
    }
    bits.Code(2, 2);
    std::string stream{static_cast<char>(ZLIB_HEADER[0]), static_cast<char>(ZLIB_HEADER[1])};
    stream += bits.Bytes();
    // The check of count zeros: its first sum stays 1 and its second is the count.
    AppendBigEndian(stream, static_cast<std::uint32_t>(count % 65521) << 16 | 1);
    return stream;
}

/// Rewrites the window that a zlib stream's header claims, and its header's check with it.
void ClaimWindow(std::string& stream, int windowLog) {
    constexpr int METHOD_DEFLATE = 8;
    constexpr int WINDOW_BASE_LOG = 8;
    constexpr int CHECK_DIVISOR = 31;
    constexpr unsigned LEVEL_AND_DICTIONARY = 0xE0;
    const unsigned method = (windowLog - WINDOW_BASE_LOG) << 4 | METHOD_DEFLATE;
    unsigned flags = static_cast<unsigned char>(stream[1]) & LEVEL_AND_DICTIONARY;
    if (const unsigned rest = (method << 8 | flags) % CHECK_DIVISOR; rest != 0)
        flags += CHECK_DIVISOR - rest;
    stream[0] = static_cast<char>(method);
    stream[1] = static_cast<char>(flags);
}

std::string SmallJpeg(const std::string& folder) {
    const std::string path = folder + "small.jpg";
    if (!engine::Image::blank(8, 8).save(path))
        throw std::runtime_error("cannot write " + path);
    const engine::Bytes written = *engine::files::read(path);
    return {written.begin(), written.end()};
}

} // namespace

std::string ZerosPng::Bytes() const {
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header += {static_cast<char>(bit_depth), static_cast<char>(colour_type), 0, 0, static_cast<char>(interlaced)};
    const std::string palette =
        colour_type == PALETTE ? Chunk("PLTE", std::string(PALETTE_ENTRY, sizeof PALETTE_ENTRY - 1)) : "";
    const std::string mark = bare ? Chunk("CgBI", std::string(4, '\0')) : "";
    const std::uint64_t count = unpacked.value_or(Rows());
    std::string data = extra_code ? HandPackedZeros(count) : DeflatedZeros(count, bare);
    if (!bare)
        ClaimWindow(data, claimed_window_log);
    std::string chunks = data_piece == 0 ? Chunk("IDAT", data, claimed_length) : "";
    for (std::size_t at = 0; data_piece > 0 && at < data.size(); at += data_piece)
        chunks += Chunk("IDAT", data.substr(at, data_piece)) + Chunk("IDAT", "");
    return std::string(PNG_SIGNATURE, sizeof PNG_SIGNATURE - 1) + mark + Chunk("IHDR", header) + palette + chunks +
           Chunk("IEND", "");
}

std::uint64_t ZerosPng::Rows() const {
    const std::map<int, std::uint64_t> channels{{0, 1}, {2, 3}, {3, 1}, {4, 2}, {6, 4}};
    const std::uint64_t bits = channels.at(colour_type) * static_cast<std::uint64_t>(bit_depth);
    // Each row begins with its filter's number, 0 here too.
    const auto rows = [bits](std::uint64_t across, std::uint64_t down) {
        return across == 0 ? 0 : down * (1 + (across * bits + 7) / 8);
    };
    if (!interlaced)
        return rows(width, height);
    // Pass by pass: the first column and row, and the steps across and down.
    constexpr int PASSES[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const auto count = [](int side, int first, int step) {
        return side > first ? (side - first + step - 1) / step : 0;
    };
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
    AppendBigEndian(size, static_cast<std::uint32_t>(height) << 16 | static_cast<std::uint16_t>(width));
    bytes.replace(frame + FRAME_HEIGHT_OFFSET, size.size(), size);
    return bytes;
}

std::string JpegOfScans(int scans, const std::string& folder) {
    const std::string bytes = SmallJpeg(folder);
    const std::size_t scan = bytes.find(START_OF_SCAN, 0, 2);
    const std::size_t end = bytes.rfind(END_OF_IMAGE, std::string::npos, 2);
    if (scan == std::string::npos || end == std::string::npos || end < scan)
        throw std::runtime_error("no scan in the small JPEG");
    std::string scanned = bytes.substr(0, scan);
    for (int copy = 0; copy < scans; ++copy)
        scanned += bytes.substr(scan, end - scan);
    return scanned + bytes.substr(end);
}

std::uint64_t PeakMemoryOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    constexpr std::uint64_t KIBIBYTE = 1024;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            std::uint64_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes * KIBIBYTE;
        }
    }
    throw std::runtime_error("no peak memory for process " + std::to_string(process));
}

bool ResetPeakMemory() {
    // Writing 5 there resets the peak of the resident set.
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return refs.good();
}

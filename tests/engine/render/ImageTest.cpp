#include "engine/render/Image.h"

#include "tests/support/CostlyPictures.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <spng.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <future>

namespace fs = std::filesystem;
using engine::Image;
using testing::HasSubstr;

namespace {

/// The game takes its pictures for large screens only from a graphics card that draws this much a side.
constexpr int SMALLEST_LARGE_SCREEN_CARD = 4096;

Image Decode(const std::string& bytes, std::string& why, int largestSide = INT_MAX) {
    return Image::decode(engine::Bytes(bytes.begin(), bytes.end()), largestSide, &why);
}

/// How many chunks beside the pixels the reader keeps when it is left to itself, as the game leaves it.
int KeptChunksByDefault() {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> reader(spng_ctx_new(0), spng_ctx_free);
    int count = 0;
    if (!reader || spng_get_option(reader.get(), SPNG_CHUNK_COUNT_LIMIT, &count) != 0)
        throw std::runtime_error("the reader tells no limit on the chunks that it keeps");
    return count;
}

std::string ReadCorpusPicture(const std::string& name) {
    const std::string path = Paths::Source() + "tests/fuzz/corpus/picture/" + name;
    const std::optional<engine::Bytes> bytes = engine::files::read(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path);
    return {bytes->begin(), bytes->end()};
}

/// Pictures of every colour type and depth, whose rows end inside a byte, with interlaced ones whose passes are empty
/// when they are small, and one whose data is spread over chunks of a byte.
const ZerosPng PNGS_OF_EVERY_KIND[] = {
    {.width = 300, .height = 200},
    {.width = 301, .height = 203, .bit_depth = 16},
    {.width = 301, .height = 203, .bit_depth = 16, .interlaced = true},
    {.width = 3, .height = 5, .interlaced = true},
    {.width = 1, .height = 1, .interlaced = true},
    {.width = 517, .height = 129, .bit_depth = 1, .colour_type = 3},
    {.width = 517, .height = 129, .bit_depth = 4, .colour_type = 3, .interlaced = true},
    {.width = 259, .height = 7, .bit_depth = 2, .colour_type = 0, .interlaced = true},
    {.width = 259, .height = 7, .bit_depth = 16, .colour_type = 4},
    {.width = 259, .height = 7, .colour_type = 2, .interlaced = true},
    {.width = 300, .height = 200, .data_piece = 1},
};

std::string Describe(const ZerosPng& png) {
    return std::to_string(png.width) + "x" + std::to_string(png.height) + ", " + std::to_string(png.bit_depth) +
           " bits, colour " + std::to_string(png.colour_type) + (png.interlaced ? ", interlaced" : "") + ", " +
           std::to_string(png.data_piece) + " bytes a chunk";
}

/// Has the C library's malloc fill every block that it hands out with one byte, while it lives. Any byte but 0xFF.
class FilledMalloc {
public:
    explicit FilledMalloc(std::uint8_t filling) {
        // The library fills with the complement of the byte that it is given, and 0 stops the filling.
        if (filling == 0xFF || mallopt(M_PERTURB, static_cast<std::uint8_t>(~filling)) != 1)
            throw std::runtime_error("malloc will not fill what it hands out");
    }
    FilledMalloc(const FilledMalloc&) = delete;
    FilledMalloc& operator=(const FilledMalloc&) = delete;
    ~FilledMalloc() { mallopt(M_PERTURB, 0); }
};

/// Holds this process to the address space that it has now and so much more, while it lives.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::uint64_t more) {
        if (getrlimit(RLIMIT_AS, &_before) != 0)
            throw std::system_error(errno, std::generic_category(), "getrlimit");
        rlimit limit = _before;
        limit.rlim_cur = AddressSpaceOf(getpid()) + more;
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            throw std::system_error(errno, std::generic_category(), "setrlimit");
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &_before); }

private:
    rlimit _before{};
};

} // namespace

TEST(Image, EveryPictureThatTheGameShipsIsWithinWhatAPictureMayTake) {
    int pictures = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Paths::Data())) {
        if (entry.path().extension() != ".png")
            continue;
        SCOPED_TRACE(entry.path().string());
        std::string error;
        const Image picture = Image::load(entry.path(), SMALLEST_LARGE_SCREEN_CARD, &error);
        EXPECT_FALSE(picture.empty()) << error;
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

TEST(Image, APngOfEveryKindKeepsItsPixelsWhenItsDataRunsPastItsRowsOrBeginsWithAnEmptyChunk) {
    const std::map<std::string, std::vector<int>> depths{{"grey", {1, 2, 4, 8, 16}},
                                                         {"rgb", {8, 16}},
                                                         {"palette", {1, 2, 4, 8}},
                                                         {"greyalpha", {8, 16}},
                                                         {"rgba", {8, 16}}};
    for (const auto& [colours, bits] : depths) {
        for (const int depth : bits) {
            for (const std::string interlacing : {"", "_interlaced"}) {
                const std::string name = colours + std::to_string(depth) + interlacing + ".png";
                SCOPED_TRACE(name);
                const std::string png = ReadCorpusPicture(name);
                std::string why;
                const Image sound = Decode(png, why);
                ASSERT_EQ(std::pair(sound.width, sound.height), std::pair(11, 9)) << why;
                for (const auto& [past, piece] : {std::pair(1, 0), std::pair(0, 7), std::pair(4096, 1)}) {
                    const Image repacked = Decode(RepackedPng(png, past, piece), why);
                    EXPECT_EQ(repacked.rgba, sound.rgba) << past << " bytes past, " << piece << " a chunk: " << why;
                }
            }
        }
    }
}

TEST(Image, APngLoadsAtItsSizeWhateverPartOfAByteOrEmptyPassesItsRowsLeave) {
    for (ZerosPng png : PNGS_OF_EVERY_KIND) {
        SCOPED_TRACE(Describe(png));
        std::string why;
        const Image sound = Decode(png.Bytes(), why);
        EXPECT_EQ(std::pair(sound.width, sound.height), std::pair(png.width, png.height)) << why;
        // A byte short, the last row can't be whole.
        png.unpacked = png.Rows() - 1;
        EXPECT_TRUE(Decode(png.Bytes(), why).empty());
        EXPECT_THAT(why, HasSubstr("is damaged"));
    }
}

TEST(Image, EveryByteOfAPictureOfEveryKindIsOneThatItsReaderWrote) {
    if (UNDER_ADDRESS_SANITIZER)
        GTEST_SKIP() << "the address sanitizer's malloc fills the blocks that it hands out with a byte of its own";
    // The pixels are not filled before the reader writes them, so a byte that it left would show what the memory held.
    const auto decodeOver = [](const std::string& png, std::uint8_t filling) {
        const FilledMalloc filled(filling);
        std::string why;
        return Decode(png, why);
    };
    // The C library hands out a block this small again as it was freed, without filling it.
    constexpr std::size_t LARGEST_BLOCK_KEPT_AT_HAND = 1032;
    int decoded = 0;
    for (const ZerosPng& png : PNGS_OF_EVERY_KIND) {
        if (Image::byteCount(png.width, png.height) <= LARGEST_BLOCK_KEPT_AT_HAND)
            continue;
        SCOPED_TRACE(Describe(png));
        const Image overZeros = decodeOver(png.Bytes(), 0x00);
        const Image overOthers = decodeOver(png.Bytes(), 0xA5);
        EXPECT_EQ(overZeros.rgba, overOthers.rgba);
        decoded += !overZeros.empty();
    }
    EXPECT_GT(decoded, 0);
}

TEST(Image, WhatIsNoPngIsDamagedOrTooLargeIsRefusedWithItsReason) {
    const TempFolder temp;
    const std::string sound = ZerosPng{.width = 30, .height = 20}.Bytes();
    const struct {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"nothing", "", "is not a PNG"},
        {"a text", "<html>a picture</html>", "is not a PNG"},
        {"a JPEG", JpegDeclaring(8, 8, temp.Path()), "is not a PNG"},
        {"a JPEG without its code tables", JpegWithoutCodeTables(temp.Path()), "is not a PNG"},
        {"a JPEG of too many codes", JpegOfTooManyCodes(temp.Path()), "is not a PNG"},
        {"the signature alone", sound.substr(0, 8), "is damaged"},
        {"a PNG cut in its data", sound.substr(0, sound.size() - 20), "is damaged"},
        {"a depth that the colours do not allow", ZerosPng{.width = 30, .bit_depth = 2}.Bytes(), "is damaged"},
        {"a chunk that claims more than the file holds", ZerosPng{.claimed_length = 1u << 30}.Bytes(), "is damaged"},
        // A few kilobytes, but more chunks than the reader keeps.
        {"one text more than the reader keeps", ZerosPng{.short_texts = KeptChunksByDefault() + 1}.Bytes(),
         "keeps more beside its pixels (texts, colour profiles) than a picture may"},
        {"a text stored as it is, more than may be kept in all", ZerosPng{.stored_text = 5 * Image::MEBIBYTE}.Bytes(),
         "keeps more beside its pixels (texts, colour profiles) than a picture may"},
        {"a compressed text past half the limit on one chunk",
         ZerosPng{.text_unpacked = Image::MEBIBYTE / 2 + 1}.Bytes(),
         "keeps more beside its pixels (texts, colour profiles) than a picture may"},
        // Past the reader's own limit on a side, which is what the judge of the size allows.
        {"a row longer than a picture may take", ZerosPng{.width = (1 << 26) + 1, .unpacked = 0}.Bytes(),
         "is 67108865x1 pixels, which would take 257 MiB decoded"},
    };
    for (const auto& [what, bytes, reason] : cases) {
        std::string why;
        EXPECT_TRUE(Decode(bytes, why).empty()) << what;
        EXPECT_THAT(why, HasSubstr(reason)) << what;
    }
}

TEST(Image, WhatIsKeptBesideThePixelsIsHeldToTheLimitsOnItButNoFurther) {
    const struct {
        const char* what;
        ZerosPng png;
    } cases[] = {
        {"as many texts as the reader keeps", ZerosPng{.short_texts = KeptChunksByDefault()}},
        // The limit on one chunk bounds only what a compressed one unpacks to.
        {"a text stored as it is, past the limit on one chunk", ZerosPng{.stored_text = 3 * Image::MEBIBYTE}},
        {"a compressed text within half the limit on one chunk", ZerosPng{.text_unpacked = Image::MEBIBYTE / 2}},
    };
    for (const auto& [what, png] : cases) {
        std::string why;
        EXPECT_FALSE(Decode(png.Bytes(), why).empty()) << what << ": " << why;
    }
}

TEST(Image, APictureThatThereIsNoMemoryForIsRefusedWithItsSizeAndReadOnceThereIs) {
    if (UNDER_ADDRESS_SANITIZER)
        GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, which no limit on it would allow";
    const TempFolder temp;
    const std::string pixels = temp.Write("pixels.png", PICTURE_OF_256_MIB.Bytes());
    // A small picture, and what the file holds past its end, within what a data file may hold.
    constexpr std::size_t PAST_ITS_END = 48 * Image::MEBIBYTE;
    const std::string small = ZerosPng{.width = 30, .height = 20}.Bytes();
    const std::string bytes = temp.Write("bytes.png", small + std::string(PAST_ITS_END, '\0'));
    std::string pixelsError;
    std::string bytesError;
    {
        const AddressSpaceLimit limit(16 * Image::MEBIBYTE);
        EXPECT_TRUE(Image::load(pixels, INT_MAX, &pixelsError).empty());
        EXPECT_TRUE(Image::load(bytes, INT_MAX, &bytesError).empty());
    }
    EXPECT_EQ(pixelsError,
              "the picture " + pixels + " is 8192x8192 pixels, 256 MiB decoded, and there is no memory for it");
    EXPECT_EQ(bytesError, "cannot read the picture " + bytes + ": there is no memory for its " +
                              std::to_string(small.size() + PAST_ITS_END) + " bytes");
    const Image read = Image::load(bytes, INT_MAX, &bytesError);
    EXPECT_EQ(std::pair(read.width, read.height), std::pair(30, 20)) << bytesError;
}

TEST(Image, ASixteenBitPictureTakesLittleMoreThanItsPixelsEvenTwoAtOnce) {
    // The reader's rows, its inflater and the chunks that it keeps.
    constexpr std::uint64_t READER = std::uint64_t{16} << 20;
    // The address sanitizer keeps a byte of its own beside every eight of a block, and the bound holds under it too.
    constexpr std::uint64_t SANITIZER_SHARE = 8;
    constexpr int SIDE = 8192;
    const std::string plain = ZerosPng{.width = SIDE, .height = SIDE, .bit_depth = 16}.Bytes();
    const std::string interlaced = ZerosPng{.width = SIDE, .height = SIDE, .bit_depth = 16, .interlaced = true}.Bytes();
    if (!ResetPeakMemory())
        GTEST_SKIP() << "this system does not let a process reset its peak memory";
    const std::uint64_t before = PeakMemoryOf(getpid());
    const auto decode = [](const std::string& bytes) {
        std::string why;
        const Image picture = Decode(bytes, why);
        return std::pair(picture.width, picture.height);
    };
    auto first = std::async(std::launch::async, decode, plain);
    auto second = std::async(std::launch::async, decode, interlaced);
    EXPECT_EQ(first.get(), std::pair(SIDE, SIDE));
    EXPECT_EQ(second.get(), std::pair(SIDE, SIDE));
    const std::uint64_t pixels = Image::byteCount(SIDE, SIDE);
    EXPECT_LT(PeakMemoryOf(getpid()) - before, 2 * (pixels + pixels / SANITIZER_SHARE + READER));
}

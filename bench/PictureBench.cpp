#include "engine/render/Image.h"
#include "engine/render/PngCheck.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

#include <climits>

using namespace engine;

namespace {

/// The largest picture that the game ships, the sheet for large screens; every start on such a screen decodes it.
const char* const LARGEST_PICTURE = "hd/1.png";

/// The whole decoding of the sheet, with the checks that come before it.
void DecodeLargestPicture(benchmark::State& state) {
    const Bytes encoded = files::read(Paths::Data() + LARGEST_PICTURE).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(Image::decode(encoded, INT_MAX));
}

/// What counting the unpacked data of the sheet, before the decoder unpacks it, adds to that.
void CountLargestPicturesData(benchmark::State& state) {
    const Bytes encoded = files::read(Paths::Data() + LARGEST_PICTURE).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(pngUnpacking(encoded));
}

BENCHMARK(DecodeLargestPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(CountLargestPicturesData)->Unit(benchmark::kMillisecond);

} // namespace

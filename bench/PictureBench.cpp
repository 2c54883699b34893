#include "engine/render/Image.h"
#include "tests/support/CostlyPictures.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>

using namespace engine;

namespace {

/// The largest picture that the game ships, the sheet for large screens; every start on such a screen decodes it.
const char* const LARGEST_PICTURE = "hd/1.png";

/// The whole decoding of the sheet, with the judging of its size that comes before it. The peak is the most memory that
/// a decoding added to what the process held before, its pixels included.
void DecodeLargestPicture(benchmark::State& state) {
    const Bytes encoded = files::read(Paths::Data() + LARGEST_PICTURE).value();
    const bool measuresPeak = ResetPeakMemory();
    const std::uint64_t before = PeakMemoryOf(getpid());
    for (auto _ : state)
        benchmark::DoNotOptimize(Image::decode(encoded, INT_MAX));
    if (measuresPeak)
        state.counters["peak"] = benchmark::Counter(static_cast<double>(PeakMemoryOf(getpid()) - before),
                                                    benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

BENCHMARK(DecodeLargestPicture)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Times the solving of one level and the loading of the classic and daily packs, both without a
 * screen. Each pass makes a new Solver or Packs, so that it never starts from an object that has
 * done its work already.
 */
#include "game/debug/Debug.h"
#include "game/model/Packs.h"
#include "game/model/Solver.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

namespace {

/// Budget: 0.3 ms.
void SolveReferenceLevel(benchmark::State& state) {
    // Built once, outside the timing; the solvers only get a pointer to it, so it has to outlive
    // the loop.
    const Level level(Debug::level_def);
    for (auto _ : state) {
        Solver solver(&level);
        if (solver.SolveAll() == Solver::NO_SCORE)
            state.SkipWithError("the solver is stuck");
    }
}
BENCHMARK(SolveReferenceLevel)->Unit(benchmark::kMillisecond);

/// Budget: 150 ms.
void LoadAllPacks(benchmark::State& state) {
    for (auto _ : state) {
        Packs packs;
        packs.PreLoad(Paths::Data() + "levels/classic");
        packs.PreLoad(Paths::Data() + "levels/daily");
        packs.Load();
        if (packs.HasLoadFailed())
            state.SkipWithError("the packs are not baked");
    }
}
BENCHMARK(LoadAllPacks)->Unit(benchmark::kMillisecond);

} // namespace

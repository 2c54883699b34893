#include "engine/render/Renderer.h"
#include "game/model/SaveData.h"
#include "tests/support/GameDriver.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int SIDE = 15;

/// A hard 15×15 level, with everything that slides in at its start at rest.
void OpenLargeLevel(GameDriver& game) {
    constexpr int LEVEL = 90;
    constexpr float ENTRANCES_TIME = 5;
    game.StartOnLevel("T", LEVEL, [](SaveData& save) { save.played_hard = true; });
    game.AdvanceSeconds(ENTRANCES_TIME);
}

/// A whole frame but for the drawing, while a finger sweeps to and fro along a row, one cell a frame. The budget is
/// 0.3 ms.
void DragFrame(benchmark::State& state) {
    GameDriver game;
    OpenLargeLevel(game);
    const int finger = game->Press(game.CellCenter({0, SIDE / 2}));
    game.Advance();
    int frame = 0;
    for (auto _ : state) {
        const int x = std::abs(frame++ % (2 * (SIDE - 1)) - (SIDE - 1));
        game->Move(finger, game.CellCenter({x, SIDE / 2}));
        game.Advance();
        game->TakePlayedEffects();
    }
    state.counters["draw_calls"] = game->GetDirector().getRenderer().getStatistics().batches;
}

/// A frame while the player thinks, which should draw nothing.
void StillBoardFrame(benchmark::State& state) {
    GameDriver game;
    OpenLargeLevel(game);
    int drawCalls = 0;
    for (auto _ : state) {
        game.Advance();
        drawCalls += game->GetDirector().getRenderer().getStatistics().batches;
    }
    state.counters["draw_calls"] = drawCalls;
}

BENCHMARK(DragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(StillBoardFrame)->Unit(benchmark::kMillisecond);

} // namespace

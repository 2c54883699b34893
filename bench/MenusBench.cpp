/*
 * Times the menu as it builds a screen and runs one frame with it. Each benchmark starts one
 * driver, on a save with half of the classic levels completed, and calls the same enter function
 * on every pass, so that from the second pass on a screen follows one of its own kind. The small
 * functions below fit the menu's methods to the plain function pointer that EnterMenuScreen takes.
 */
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/support/MenuDriver.h"

#include <benchmark/benchmark.h>

namespace {

/// Every other level, which gives each tile all its bars.
void CompleteHalfOfEveryPack(SaveData& save) {
    for (int order = 0; order < Packs::Get->GetNbClassicPacks(); ++order) {
        const Pack* pack = Packs::Get->GetClassicPack(order);
        // A pack of 5 levels gets levels 0, 2 and 4.
        for (int level = 0; level < pack->GetNbLevels(); level += 2)
            save.AddCompletedLevel(pack, level);
    }
}

/// Building a screen in place of its last copy, and the first frame with it.
void EnterMenuScreen(benchmark::State& state, void (*enter)(GMMainMenu&)) {
    MenuDriver game;
    game.StartAtHome(0, CompleteHalfOfEveryPack);
    for (auto _ : state) {
        enter(game.Menu());
        game.Advance();
    }
}

void ClassicList(GMMainMenu& menu) {
    menu.SetPackSelectionScreen(false);
}

void DailyList(GMMainMenu& menu) {
    menu.SetPackSelectionScreen(true);
}

void LevelGrid(GMMainMenu& menu) {
    menu.SetLevelSelectionScreen(Packs::Get->GetClassicPack(0), 0);
}

void Resized(GMMainMenu& menu) {
    menu.OnResolutionChange();
}

BENCHMARK_CAPTURE(EnterMenuScreen, classic_list, ClassicList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterMenuScreen, daily_list, DailyList)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterMenuScreen, level_grid, LevelGrid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterMenuScreen, home_after_a_resize, Resized)->Unit(benchmark::kMillisecond);

} // namespace

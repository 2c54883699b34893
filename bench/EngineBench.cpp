/*
 * Times one frame of the engine on a grid of sprites that share a texture. Each benchmark builds
 * its own engine and scene, then runs an Advance per pass, with the sprites at rest or swaying and
 * with or without a capture of the pixels. The batch count is read once, after the last pass.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int COLUMNS = 25;
constexpr int ROWS = 40;
constexpr int SPRITE_SIDE = 16;

enum class Motion { Still, Moving };
enum class Pixels { Skipped, Drawn };

void AddSprites(TestEngine& test, Motion motion) {
    constexpr float STRIDE = 18;
    Texture* texture =
        Texture::create(SPRITE_SIDE, SPRITE_SIDE, Bytes(SPRITE_SIDE * SPRITE_SIDE * Image::CHANNELS, OPAQUE));
    for (int index = 0; index < COLUMNS * ROWS; ++index) {
        Sprite* sprite = test.Add(Sprite::createWithTexture(texture));
        // Index 27 is column 2 of row 1, which puts it at (36, 18). A stride of 18 against a side
        // of 16 keeps the sprites apart.
        sprite->setPosition(Vec2{static_cast<float>(index % COLUMNS), static_cast<float>(index / COLUMNS)} * STRIDE);
        if (motion == Motion::Moving) {
            sprite->runAction(actions::repeatForever(
                actions::sequence({actions::moveBy(1, {STRIDE, 0}), actions::moveBy(1, {-STRIDE, 0})})));
        }
    }
}

/// One frame of a thousand sprites: their actions, the walk of the scene, batching and comparing with the last frame.
void ThousandSprites(benchmark::State& state, Motion motion, Pixels pixels) {
    TestEngine test;
    Renderer& renderer = test.GetDirector().getRenderer();
    AddSprites(test, motion);
    // The first frame of the new scene stays outside the timing.
    test.Advance();
    for (auto _ : state) {
        test.Advance();
        if (pixels == Pixels::Drawn)
            benchmark::DoNotOptimize(renderer.capture());
    }
    state.counters["draw_calls"] = renderer.getStatistics().batches;
}

BENCHMARK_CAPTURE(ThousandSprites, moving, Motion::Moving, Pixels::Skipped)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ThousandSprites, still, Motion::Still, Pixels::Skipped)->Unit(benchmark::kMillisecond);
// Wall-clock time, because processor time would leave out any wait for the pixels.
BENCHMARK_CAPTURE(ThousandSprites, drawn_and_read_back, Motion::Moving, Pixels::Drawn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

/*
 * Plays the board's two animations by queueing delayed actions on the nodes of squares, pictures
 * and numbers. Both go through _RunActionOnRandomizedCells, which shuffles the cells and gives
 * each a delay; the start animation then sweeps the glazik pictures in diagonally and fades the
 * numbers in last. Nothing here waits: the calls return at once, and GMGame times its own states
 * alongside.
 */
#include "engine/actions/Actions.h"
#include "framework/core/knRandom.h"
#include "game/play/FullGrid.h"
#include "game/play/UI.h"

using namespace engine;

namespace {

constexpr float CELL_POPS_FROM_SCALE = 0.5f;
constexpr float CELL_FADE_SHARE = 0.25f;
constexpr float NUMBER_DELAY_SPREAD = 0.4f;

// A cell's delay mixes its place in the random order with a wave that crosses the board from the top-left corner.
constexpr float SUCCESS_RANDOM_SHARE = 0.8f;
constexpr Vec2 SUCCESS_WAVE_TIME{0.53f, 0.27f};
constexpr float SUCCESS_PULSE_SCALE = 1.2f;
constexpr int SUCCESS_PULSES = 3;

/// From 0 to 1.
float RandomFraction() {
    constexpr std::uint32_t LOW_HALF = 0xFFFF;
    return static_cast<float>(knRandom::Global->ExtractNumber() & LOW_HALF) / LOW_HALF;
}

// The square turns transparent and small right away, so that it doesn't show during its delay. It
// is opaque after a quarter of the time, 0.125 s of the 0.5 s, while the growth runs on to the
// end.
void PopIn(Node* square, Coords, float delay, float duration) {
    square->setOpacity(0);
    square->setScale(CELL_POPS_FROM_SCALE);
    square->runAction(
        actions::sequence({actions::delay(delay),
                           actions::spawn({actions::fadeTo(duration * CELL_FADE_SHARE, OPAQUE),
                                           knTween::Tween(actions::scaleTo(duration, 1), knTweenType::QuarticOut)})}));
}

} // namespace

void FullGrid::PlayStartAnim() {
    _RunActionOnRandomizedCells(PopIn, START_TOTAL_DURATION, START_FADE_IN_TIME);
    _SweepGlaziksIn();
    for (GridNumber& number : _grid.GetNumbers())
        number.PlayStartAnim(START_TOTAL_DURATION + RandomFraction() * NUMBER_DELAY_SPREAD, START_FADE_IN_TIME);
}

void FullGrid::_SweepGlaziksIn() {
    const auto longerSide = static_cast<float>(std::max(_grid.GetWidth(), _grid.GetHeight()));
    const float delayPerDiagonal = (START_NB_TH_TOTAL_DURATION - START_NB_TH_SINGLE_DURATION) / longerSide;
    for (int y = 0; y < _grid.GetHeight(); ++y) {
        for (int x = 0; x < _grid.GetWidth(); ++x) {
            // On a 10 by 10 board each diagonal waits 0.2 / 10 = 0.02 s longer than the one
            // before: the top-left cell starts at 0.82 s, the bottom-right one at 0.8 + 19 * 0.02
            // = 1.18 s.
            const float delay =
                START_TOTAL_DURATION - START_START_ADVANCE + static_cast<float>(x + y + 1) * delayPerDiagonal;
            for (Node* picture : {static_cast<Node*>(_glaziks.GetSprite({x, y})), _grid.GetInterCellNode(x, y)}) {
                if (!picture)
                    continue;
                picture->setOpacity(0);
                picture->runAction(
                    actions::sequence({actions::delay(delay), actions::fadeTo(START_NB_TH_SINGLE_DURATION, OPAQUE)}));
            }
        }
    }
}

float FullGrid::PlaySuccessAnim() {
    float lastDelay = 0;
    const auto pulse = [&](Node* square, Coords cell, float randomDelay, float duration) {
        // Halfway through the random order of a 10 by 10 board, randomDelay is 0.2 s, so cell (5,
        // 5) waits 0.16 + 0.265 + 0.135 = 0.56 s.
        lastDelay = SUCCESS_RANDOM_SHARE * randomDelay + SUCCESS_WAVE_TIME.x * cell.x / _grid.GetWidth() +
                    SUCCESS_WAVE_TIME.y * cell.y / _grid.GetHeight();
        TimedAction* once = UI::CreatePulse(SUCCESS_PULSE_SCALE, duration, knTweenType::SineInOut);
        square->runAction(actions::sequence({actions::delay(lastDelay), actions::repeat(once, SUCCESS_PULSES)}));
    };
    _RunActionOnRandomizedCells(pulse, SUCCESS_TOTAL_DURATION, SUCCESS_CELL_DURATION);
    return lastDelay + 2 * SUCCESS_CELL_DURATION * SUCCESS_PULSES;
}

void FullGrid::_RunActionOnRandomizedCells(const CellAnimation& animate, float totalDuration, float cellDuration) {
    std::vector<Coords> cells;
    for (int y = 0; y < _grid.GetHeight(); ++y) {
        for (int x = 0; x < _grid.GetWidth(); ++x)
            cells.push_back({x, y});
    }
    // A Fisher-Yates shuffle: each place swaps with itself or a later one. Testing index + 1 <
    // size, not index < size - 1, keeps the unsigned size of an empty board from wrapping.
    for (std::size_t index = 0; index + 1 < cells.size(); ++index)
        std::swap(cells[index], cells[index + knRandom::Global->ExtractNumber() % (cells.size() - index)]);

    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Coords cell = cells[index];
        // For 100 cells in the start animation the last delay is 0.5 * 99 / 100 = 0.495 s.
        const float delay = (totalDuration - cellDuration) * index / cells.size();
        animate(_grid.GetGridCellNode(cell.x, cell.y), cell, delay, cellDuration);
    }
}

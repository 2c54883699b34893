/*
 * Drives a grid of cell states through taps, sorting by line, and saving, mostly against grids
 * drawn as text. The drawing helper fills cells row by row, the same order in which the state is
 * saved.
 */
#include "framework/save/knSerializer.h"
#include "tests/game/model/Grids.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(LevelState, TapsCycleACellAndMendAnUnknownState) {
    LogCapture log;
    LevelState state(2, 1);
    // Starting from unset, three taps pass through mercury and empty and come back to unset.
    for (const char* expected : {".#", ".x", ".."}) {
        const CellState answer = state.Cycle(Coords{1, 0});
        EXPECT_EQ(state, DrawGrid({expected}));
        EXPECT_EQ(answer, state.At({1, 0}));
    }

    // A value outside the enum is logged and becomes unset, so the next tap continues the normal
    // round.
    EXPECT_EQ(LevelState::Cycle(static_cast<CellState>(-1)), CellState::Unset);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("unknown cellstate"));
}

TEST(LevelState, SortsAndCountsTheCellsOfALine) {
    const LevelState state = DrawGrid({"#x.#", "..x."});

    const LineCells row = state.GetCellsPerType(0, LineKind::Row);
    EXPECT_THAT(row.mercury, ElementsAre(Coords{0, 0}, Coords{3, 0}));
    EXPECT_THAT(row.empty, ElementsAre(Coords{1, 0}));
    EXPECT_THAT(row.unset, ElementsAre(Coords{2, 0}));
    EXPECT_THAT(state.GetCellsPerType(2, LineKind::Column).empty, ElementsAre(Coords{2, 1}));

    EXPECT_EQ(state.GetNbValuesSet(), 4);
    EXPECT_TRUE(DrawGrid({".x"}).HasAtLeastOneCellSet());
    EXPECT_FALSE(LevelState(2, 3).HasAtLeastOneCellSet());
    // Both have six unset cells, so only the shape tells them apart.
    EXPECT_NE(LevelState(2, 3), LevelState(3, 2));
}

TEST(LevelState, IsSavedRowByRow) {
    const LevelState state = DrawGrid({"#x.", "..#"});
    const std::string text = knSerializer::Serialize(state);
    // Mercury is written as 1, empty as 2 and unset as 0.
    EXPECT_EQ(text, "{\"data\":[1,2,0,0,0,1],\"height\":2,\"width\":3}\n");

    LevelState loaded;
    knSerializer::Unserialize(text, loaded);
    EXPECT_EQ(loaded, state);
}

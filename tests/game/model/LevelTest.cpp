/*
 * Builds levels from their text and checks the solution, the line numbers, the judging of a
 * player's grid and the handling of faulty text. The text gives a count, then five numbers for
 * each glazik: column, row, direction, length and filled cells, where directions 0 to 3 are left,
 * right, down and up. Two optional masks for rows and columns may follow. The expected grids are
 * drawn as text, so a level and a player's state can be compared cell by cell.
 */
#include "game/model/Level.h"

#include "game/model/Solver.h"
#include "tests/game/model/Grids.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// @ is a full bulb and o an empty one, # is mercury, and an arrow is an empty piece of tube.
//   ^ @ # >
//   @ o @ o
//   < @ v v
const std::string GLAZIKS = "6  0 1 3 2 1  1 0 1 3 2  1 1 2 1 0  2 1 2 2 1  3 1 2 2 0  1 2 0 2 1";

const std::string MISSING = "a glazik is missing on this cell";

} // namespace

// The first glazik, "0 1 3 2 1", starts at column 0, row 1, and runs up over two cells. One is
// filled, so its bulb is mercury and {0, 0} stays empty.
TEST(Level, BuildsItsSolutionAndNumbersFromTheText) {
    LogCapture log;
    const Level level(LevelDef{4, 3, GLAZIKS});

    EXPECT_EQ(level.solution, DrawGrid({"x##x", "#x#x", "x#xx"}));
    EXPECT_THAT(level.row_numbers, ElementsAre(2, 2, 1));
    EXPECT_THAT(level.column_numbers, ElementsAre(1, 2, 2, 0));
    EXPECT_EQ(level.GetGlazik({0, 2})->index, 5);

    EXPECT_EQ(level.GetGlazikSection({1, 0}), GlazikSection::Bulb);
    EXPECT_EQ(level.GetGlazikSection({2, 0}), GlazikSection::Middle);
    EXPECT_EQ(level.GetGlazikSection({3, 0}), GlazikSection::Tip);
    // A glazik of one cell counts as a bulb, not as a tip.
    EXPECT_EQ(level.GetGlazikSection({1, 1}), GlazikSection::Bulb);
}

TEST(Level, MasksHideNumbersAndWrapAfter32Lines) {
    // Mask 5 has bits 0 and 2 set and hides rows 0 and 2; -1 has every bit set and hides all
    // columns. A hidden number reads -1.
    const Level level(LevelDef{4, 3, GLAZIKS + " 5 -1"});
    EXPECT_THAT(level.row_numbers, ElementsAre(-1, 2, -1));
    EXPECT_THAT(level.column_numbers, testing::Each(-1));

    // 99 filled cells are cut to the length of 34. Column mask 2 hides column 1 and, as 33 is 1
    // modulo 32, column 33 too, while column 32 keeps its 1.
    const Level wide(LevelDef{34, 1, "1 0 0 1 34 99 0 2"});
    EXPECT_THAT(wide.row_numbers, ElementsAre(34));
    EXPECT_THAT(std::span(wide.column_numbers).last(2), ElementsAre(1, -1));
}

TEST(Level, JudgesALineAgainstItsNumber) {
    using enum RowColState;
    // Both levels ask for 2 in a line of four cells, once across and once down.
    const Level row(LevelDef{4, 1, "1 0 0 1 4 2"});
    const Level column(LevelDef{1, 4, "1 0 0 2 4 2"});
    const struct {
        std::string_view cells;
        RowColState strict;
        RowColState lenient;
    } cases[] = {
        {"#x..", Undecided, Undecided}, {"#.#.", Undecided, Complete}, {"xx##", Complete, Complete},
        {"###.", TooMany, TooMany},     {"#xxx", TooFew, TooFew},      {"xxx.", Undecided, Undecided},
    };
    for (const auto& [cells, strict, lenient] : cases) {
        const LevelState upright =
            DrawGrid({cells.substr(0, 1), cells.substr(1, 1), cells.substr(2, 1), cells.substr(3)});
        EXPECT_EQ(row.GetRowState(DrawGrid({cells}), 0, false), strict) << cells;
        EXPECT_EQ(row.GetRowState(DrawGrid({cells}), 0, true), lenient) << cells;
        EXPECT_EQ(column.GetColState(upright, 0, false), strict) << cells;
        EXPECT_EQ(column.GetColState(upright, 0, true), lenient) << cells;
    }
    // The row mask 1 hides the number, which outranks the four cells of mercury against 2.
    EXPECT_EQ(Level(LevelDef{4, 1, "1 0 0 1 4 2 1 0"}).GetRowState(DrawGrid({"####"}), 0, true), Hidden);
}

TEST(Level, IsWonByTheMercuryAlone) {
    const std::string text = "2 0 0 1 2 1 1 1 0 2 1";
    const Level level(LevelDef{2, 2, text});

    // The solution is "#x" over "x#". The cell at {0, 1} is left unset, which does not prevent the
    // win but is listed as not marked.
    const LevelVerdict won = level.IsCorrect(DrawGrid({"#x", ".#"}));
    EXPECT_TRUE(won.correct && won.numbers_met);
    EXPECT_THAT(won.empty_marked, ElementsAre(Coords{1, 0}));
    EXPECT_THAT(won.empty_not_marked, ElementsAre(Coords{0, 1}));

    // The two mercury cells are swapped to the other diagonal: every line still holds one, so the
    // numbers are met although the grid is wrong.
    const LevelState crossed = DrawGrid({"x#", "#."});
    EXPECT_FALSE(level.IsCorrect(crossed));
    EXPECT_TRUE(level.IsCorrect(crossed).numbers_met);
    // The unset cell {1, 1} is not listed, though mercury belongs there.
    EXPECT_THAT(level.GetIncorrectCoords(crossed), ElementsAre(Coords{0, 0}, Coords{1, 0}, Coords{0, 1}));

    EXPECT_FALSE(level.IsCorrect(DrawGrid({"#.", "#."})).numbers_met);
    // Mask 1 hides column 0. The mercury is right, but with a hidden number the numbers do not
    // count as met.
    const LevelVerdict hidden = Level(LevelDef{2, 2, text + " 0 1"}).IsCorrect(DrawGrid({"#.", ".#"}));
    EXPECT_TRUE(hidden.correct && !hidden.numbers_met);
}

TEST(Level, AFaultyDefinitionIsReportedAndSafeToSolve) {
    const std::string incomplete = "incomplete level text";
    const std::string misfit = "glazik at (0, 0) does not fit in the grid";
    // The definition's own fault is logged before the uncovered cell it leaves. The count of
    // 2000000000 logs no missing cell, because the one glazik read before the text ends already
    // fills the grid.
    const struct {
        LevelDef def;
        std::vector<std::string> errors;
    } cases[] = {
        {{1, 1, ""}, {incomplete, MISSING}},
        {{1, 1, "1 0 0 1 1"}, {incomplete, MISSING}},
        {{1, 1, "1 0 0 one 1 1"}, {incomplete, MISSING}},
        {{1, 1, "1 0 0 1 99999999999 1"}, {incomplete, MISSING}},
        {{1, 1, "2000000000 0 0 1 1 1"}, {incomplete}},
        {{1, 1, "-3"}, {MISSING}},
        {{1, 1, "1 0 0 0 2 2"}, {misfit, MISSING}},
        {{1, 1, "1 0 0 2 2147483647 1"}, {misfit, MISSING}},
        {{1, 1, "1 0 0 1 0 0"}, {misfit, MISSING}},
        {{1, 1, "1 0 0 7 1 1"}, {misfit, MISSING}},
        {{1, 1, "1 2147483647 0 1 2 1"}, {"glazik at (2147483647, 0) does not fit in the grid", MISSING}},
        {{2, 1, "2 1 0 2 1 1 0 0 1 2 2"}, {misfit, MISSING}},
        {{-2, 1, "1 0 0 1 1 1"}, {"invalid level size -2x1"}},
        {{2000000000, 2000000000, "0"}, {"invalid level size 2000000000x2000000000"}},
    };
    for (const auto& [def, errors] : cases) {
        LogCapture log;
        const Level level(def);
        Solver solver(&level);
        solver.SolveAll();
        EXPECT_TRUE(level.IsCorrect(solver.GetLevelState())) << def.text;
        // Taken after solving, so the solver must not log anything further on such a level.
        EXPECT_EQ(log.TakeErrors(), errors) << def.text;
    }
}

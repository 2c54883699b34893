/*
 * Checks what Solver deduces on tiny levels, and how it plays one larger reference level to the
 * end. Grids are drawn as text, with # for mercury, x for empty and a dot for a cell not set yet.
 * Deduce() asks for a single answer on such a grid and Describe() turns it into text, so that
 * tests can compare both the cells and their order.
 */
#include "game/model/Solver.h"

#include "framework/core/knLog.h"
#include "game/debug/Debug.h"
#include "game/model/Level.h"
#include "game/model/SolverRow.h"
#include "tests/game/model/Grids.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using enum SolveAlgo;

namespace {

// The steps may point to glaziks of `level`, so it has to outlive them.
Solver::Steps Deduce(const Level& level, const std::vector<std::string_view>& rows) {
    Solver solver(&level);
    solver.SetLevelState(DrawGrid(rows));
    Solver::Steps steps = solver.SolveOne();
    // SolveOne() must leave the grid alone: changing it is up to ApplySolveSteps().
    EXPECT_EQ(solver.GetLevelState(), DrawGrid(rows));
    return steps;
}

/// As in "#0 #1": each step's value and column, in order.
std::string Describe(const Solver::Steps& steps) {
    std::string text;
    for (const SolveStep& step : steps)
        text += knFormat("%s%c%d", text.empty() ? "" : " ", step.value == CellState::Mercury ? '#' : 'x', step.cell.x);
    return text;
}

} // namespace

TEST(Solver, EachRuleProvesItsCellsInOrder) {
    // One row of five, with only the row's number shown. The last cell belongs to a glazik that crosses the row.
    const auto row = [](const char* glazik) { return knFormat("2 %s 4 0 2 1 0 0 -1", glazik); };
    const struct {
        std::string text;
        std::string_view cells;
        SolveAlgo algo;
        std::string_view steps;
    } cases[] = {
        {row("0 0 1 4 3"), "..#..", GlazikFurtherIsFilled, "#0 #1"},
        {row("3 0 0 4 4"), "#.#..", GlazikFurtherIsFilled, "#3"},
        {row("0 0 1 4 1"), ".x...", GlazikCloserIsEmpty, "x3 x2"},
        {row("0 0 1 4 2"), "#.x..", GlazikCloserIsEmpty, "x3"},
        {row("0 0 1 4 3"), "#..xx", RCOnlyFilledToSet, "#1 #2"},
        {row("0 0 1 4 2"), "##...", RCOnlyEmptyToSet, "x2 x3 x4"},
        {row("0 0 1 4 3"), ".....", RCFilledInAnyCase, "#0 #1"},
        {row("3 0 0 4 3"), "...#.", RCFilledInAnyCase, "#2"},
        {row("0 0 1 4 1"), ".....", RCEmptyInAnyCase, "x3 x2 x1"},
        {"2 0 0 1 3 3 4 0 0 2 1 0 -1", ".....", RCFilledInAnyCase, "#0 #1 #4"},
        {"2 0 0 1 3 1 4 0 0 2 0 0 -1", ".....", RCEmptyInAnyCase, "x2 x1 x3"},
    };
    // In the case `..#..`, the mercury in column 2 proves the cells before it, given from the
    // start of the glazik: #0, then #1. In `.x...`, the empty cell in column 1 proves those after
    // it, from the far end back: x3, then x2.
    for (const auto& [text, cells, algo, expected] : cases) {
        SCOPED_TRACE(text + " on " + std::string(cells));
        const Level level(LevelDef{5, 1, text});
        const Solver::Steps steps = Deduce(level, {cells});
        // Has to stop the test on a mismatch, as back() below needs at least one step; no expected
        // text is empty.
        ASSERT_EQ(Describe(steps), expected);

        const bool byGlazik = algo == GlazikFurtherIsFilled || algo == GlazikCloserIsEmpty;
        EXPECT_EQ(steps.back().algo, algo);
        // The pointer must lead to the level's own glazik, not to a copy.
        EXPECT_EQ(steps.back().reason.glazik, byGlazik ? &level.glaziks.front() : nullptr);
        EXPECT_EQ(steps.back().reason.line, byGlazik ? LineKind::None : LineKind::Row);
    }
}

TEST(Solver, TheRuleComesFirstThenRowsBeforeColumns) {
    const auto firstReason = [](const char* text) {
        const Level level(LevelDef{2, 2, text});
        const HelperItem reason = Deduce(level, {"..", ".."}).at(0).reason;
        // Only plain values leave the lambda, as the level that `reason` may point into dies with
        // it.
        return std::pair(reason.line, reason.index);
    };
    EXPECT_EQ(firstReason("2 0 0 1 2 1 0 1 1 2 0"), std::pair(LineKind::Row, 1));
    EXPECT_EQ(firstReason("2 0 0 1 2 1 0 1 1 2 1"), std::pair(LineKind::Column, 1));
    EXPECT_EQ(firstReason("2 0 0 1 2 1 0 1 1 2 0 2 0"), std::pair(LineKind::Column, 1));
}

TEST(Solver, SolvesTheReferenceLevelInTheKnownWay) {
    const Level level(Debug::level_def);
    Solver solver(&level);
    std::array<int, NB_SOLVE_ALGOS> answers{};
    for (Solver::Steps steps = solver.SolveOne(); !steps.empty(); steps = solver.SolveOne()) {
        ++answers[static_cast<int>(steps.front().algo)];
        ASSERT_TRUE(solver.ApplySolveSteps(steps));
    }
    // One count for each rule, in the order of the SolveAlgo values: 66 answers in all.
    EXPECT_THAT(answers, ElementsAre(8, 10, 12, 15, 14, 7));
    EXPECT_EQ(level.solution, solver.GetLevelState());

    // The loop above has left nothing to solve, which gives no score, so the solver has to be
    // reset before SolveAll() can rate the level.
    EXPECT_EQ(solver.SolveAll(), Solver::NO_SCORE);
    solver.Reset();
    EXPECT_EQ(solver.SolveAll(), 862);
}

TEST(Solver, KeepsWhatItFoundWhenStuck) {
    const Level level(LevelDef{3, 1, "2 0 0 1 2 2 2 0 2 1 1 1 5"});
    Solver solver(&level);
    // A stuck solver gives no score, yet keeps the two cells it has proved.
    EXPECT_EQ(solver.SolveAll(), Solver::NO_SCORE);
    EXPECT_EQ(solver.GetLevelState(), DrawGrid({"##."}));
    EXPECT_THAT(solver.ComputeUnknownCoords(), ElementsAre(Coords{2, 0}));
}

TEST(Solver, StepsStopAtACellThatIsSet) {
    const Level level(LevelDef{3, 1, "1 0 0 1 3 3"});
    LevelState state = DrawGrid({".x."});
    // The steps come from a blank grid but are applied to one where column 1 is already set.
    // Column 0 gets its mercury, then the set cell ends the run with false. What was done before
    // isn't taken back, and column 2 stays unset.
    EXPECT_FALSE(Solver::ApplySolveSteps(state, Deduce(level, {"..."})));
    EXPECT_EQ(state, DrawGrid({"#x."}));
}

TEST(Solver, SurvivesAGridThatContradictsTheLevel) {
    LogCapture log;
    const Level level(LevelDef{4, 1, "1 0 0 1 4 3 0 -1"});
    EXPECT_EQ(Describe(Deduce(level, {".xxx"})), "#0");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("we can go here?"));

    const Level overfull(LevelDef{4, 1, "1 0 0 1 4 1 0 -1"});
    EXPECT_EQ(Describe(Deduce(overfull, {"##.."})), "x3 x2");
    // A grid of another size than the level yields no steps.
    EXPECT_EQ(Describe(Deduce(level, {"."})), "");
    EXPECT_EQ(Solver(nullptr).SolveAll(), Solver::NO_SCORE);
}

TEST(SolverRow, KnowsItsOwnCellsOnly) {
    const Level level(LevelDef{2, 2, "2 0 0 2 2 1 1 1 3 2 0"});
    const LevelState state = DrawGrid({"..", ".x"});
    const SolverRow column(level, state, LineKind::Column, 1);
    EXPECT_EQ(column.GetCell({1, 1}).value().state, CellState::Empty);
    EXPECT_EQ(column.GetCell({1, 0}).value().glazik, &level.glaziks[1]);
    // Column 1 has neither a cell with x = 0 nor, in a level 2 high, one with y = 2.
    EXPECT_FALSE(column.GetCell({0, 1}));
    EXPECT_FALSE(column.GetCell({1, 2}));
}

/*
 * Scores how far a draft is from its recipe, with 0 as a perfect fit. AppraiseLooks only counts
 * cells and is cheap, while AppraisePlay runs the solver, up to twice for a hard recipe. The
 * Composer adds both costs and skips the second when the first alone is too high, so both must
 * stay on one scale of points and never go below 0.
 */
#include "tools/levelgen/Appraisal.h"

#include "game/model/Level.h"
#include "game/model/Solver.h"

#include <algorithm>

namespace levelgen {
namespace {

// Costs are in points of the solver's score.
constexpr int STUCK_CELL_COST = 8;
constexpr int MISSING_RULE_COST = 25;
constexpr int BLEMISH_COST = 20;

constexpr int MIN_MERCURY_PERCENT = 37;
constexpr int MAX_MERCURY_PERCENT = 63;
constexpr int MIN_PART_FILLED_PERCENT = 40;

// The distance to the range, both ends included: for 37 to 63, 70 gives 7 and 50 gives 0.
int Outside(int value, int low, int high) {
    return std::max({0, low - value, value - high});
}

/// How many lines may be all mercury or all empty. A beginner needs one to get started; anyone else is bored by them.
int GetAllowedGiveaways(const Recipe& recipe) {
    switch (recipe.grade) {
    case Grade::Beginner:
        return 2;
    case Grade::Ordinary:
        return 1;
    default:
        return 0;
    }
}

bool IsAdvanced(SolveAlgo algo) {
    return algo == SolveAlgo::RCFilledInAnyCase || algo == SolveAlgo::RCEmptyInAnyCase;
}

// Solves the board afresh with `algo` passed to every step. The answer is yes when cells are still
// open at the end.
bool Needs(const Level& level, SolveAlgo algo) {
    Solver solver(&level);
    for (Solver::Steps steps = solver.SolveOne(algo); !steps.empty(); steps = solver.SolveOne(algo))
        solver.ApplySolveSteps(steps);
    return !solver.IsSolved();
}

} // namespace

int AppraiseLooks(const Draft& draft, const Recipe& recipe) {
    const int size = draft.size;
    // The rows, then the columns.
    std::vector<int> lines(2 * size, 0);
    int mercury = 0;
    int partFilled = 0;
    for (const Glazik& glazik : draft.glaziks) {
        // The first `filled` cells of a glazik hold its mercury, and each counts once for its row
        // and once for its column.
        for (int i = 0; i < glazik.filled; ++i) {
            ++lines[glazik.cells[i].y];
            ++lines[size + glazik.cells[i].x];
        }
        mercury += glazik.filled;
        partFilled += glazik.filled > 0 && glazik.filled < glazik.length;
    }

    // Rounds to the nearest whole. On a board of 25 cells, 37 and 63 percent become 9 and 16, so 9
    // to 16 cells of mercury cost nothing.
    const auto percentOf = [](int percent, std::size_t whole) {
        return (percent * static_cast<int>(whole) + 50) / 100;
    };
    const auto giveaways = std::ranges::count_if(lines, [=](int number) { return number == 0 || number == size; });
    // Each cell, line or glazik beyond its limit is one blemish. Three giveaways in an ordinary
    // level are two too many and cost 40.
    const int blemishes =
        Outside(mercury, percentOf(MIN_MERCURY_PERCENT, size * size), percentOf(MAX_MERCURY_PERCENT, size * size)) +
        std::max(0, static_cast<int>(giveaways) - GetAllowedGiveaways(recipe)) +
        std::max(0, percentOf(MIN_PART_FILLED_PERCENT, draft.glaziks.size()) - partFilled);
    return BLEMISH_COST * blemishes;
}

Appraisal AppraisePlay(const Draft& draft, const Recipe& recipe) {
    const Level level(draft.size, draft.size, draft.glaziks, draft.row_mask, draft.column_mask);
    Solver solver(&level);
    bool usedLastRule = false;
    int score = Solver::NO_SCORE;
    for (Solver::Steps steps = solver.SolveOne(); !steps.empty(); steps = solver.SolveOne()) {
        const SolveAlgo algo = steps.front().algo;
        // Stops before the step is applied, so the cells that it would have settled count as stuck
        // and raise the cost.
        if (recipe.grade == Grade::Beginner && IsAdvanced(algo))
            break;
        solver.ApplySolveSteps(steps);
        usedLastRule |= algo == SolveAlgo::RCEmptyInAnyCase;
        score += GetSolveAlgoScore(algo);
    }

    Appraisal appraisal{.stuck = solver.ComputeUnknownCoords()};
    // Three stuck cells and a score 10 below the minimum cost 3 * 8 + 10 = 34.
    appraisal.cost =
        STUCK_CELL_COST * static_cast<int>(appraisal.stuck.size()) + Outside(score, recipe.min_score, recipe.max_score);
    if (recipe.grade == Grade::Hard) {
        // The last rule is only ever used when nothing else helps. The one before it may be a mere short cut.
        const bool needsFilled = appraisal.stuck.empty() && Needs(level, SolveAlgo::RCFilledInAnyCase);
        // Adds 0, 25 or 50, as none, one or both of the rules are missed.
        appraisal.cost += MISSING_RULE_COST * (!needsFilled + !usedLastRule);
    }
    return appraisal;
}

} // namespace levelgen

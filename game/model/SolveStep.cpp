/*
 * Rates a rule by using its enum number as table index, so both orders must match.
 */
#include "game/model/SolveStep.h"

#include <array>

int GetSolveAlgoScore(SolveAlgo algo) {
    constexpr std::array<int, NB_SOLVE_ALGOS> SCORES = {2, 3, 10, 11, 25, 26};
    const auto index = static_cast<std::size_t>(algo);
    return index < SCORES.size() ? SCORES[index] : 0;
}

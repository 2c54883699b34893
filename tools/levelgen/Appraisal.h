#pragma once

#include "tools/levelgen/Draft.h"
#include "tools/levelgen/Recipe.h"

namespace levelgen {

/// How far a draft is from its recipe, as the game's solver finds it.
struct Appraisal {
    /// 0 when the draft will do; otherwise the smaller, the closer.
    int cost = 0;
    /// The cells that the solver could not decide.
    std::vector<Coords> stuck;
};

/// The part of the cost that shows without solving: too much or too little mercury, lines that give themselves away,
/// and too few glaziks that are filled part of the way.
int AppraiseLooks(const Draft& draft, const Recipe& recipe);

/// The rest of the cost: where the solver sticks, the rules it needs and its score.
Appraisal AppraisePlay(const Draft& draft, const Recipe& recipe);

} // namespace levelgen

#pragma once

#include "tools/levelgen/Recipe.h"

#include <string>
#include <vector>

namespace levelgen {

struct SubPackPlan {
    int size = 0;
    Grade grade = Grade::Ordinary;
};

/// What one pack is to hold.
struct PackPlan {
    std::string id;
    bool daily = false;
    /// Whether it opens with the tutorial's levels.
    bool tutorial = false;
    /// 0 to 100: where its levels lie within the scores that suit their size and grade.
    int maturity = 0;
    std::vector<SubPackPlan> sub_packs;

    /// The recipes of a sub-pack share out a range of scores in rising order, with no score in two of them.
    Recipe GetRecipe(int level) const;
};

/// Every pack that the game ships: the classic ones, then the daily ones.
std::vector<PackPlan> PlanAllPacks();

} // namespace levelgen

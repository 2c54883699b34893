/*
 * Lays out the packs and works out the recipe of each level in them. PlanAllPacks gives every pack
 * a ladder of five sub-packs and a maturity. GetRecipe then finds the sub-pack of a level, asks
 * GetScores for the range that its size, grade and maturity allow, and cuts that range into one
 * slice per level. All of it is integer arithmetic on fixed tables, so the same plan comes out
 * each time.
 */
#include "tools/levelgen/Curriculum.h"

#include "framework/core/knLog.h"
#include "game/model/Packs.h"

#include <array>

namespace levelgen {
namespace {

// With nine daily ladders, 122 days make 13 full rounds and five days more.
constexpr int NB_DAILY_DAYS = 122;
constexpr int DAILY_MATURITY = 50;

// GetRecipe shares out the scores from `low` up to `high` - 1.
struct Range {
    int low;
    int high;
};

/// The scores that suit a size. The hard range starts well above the end of the ordinary one.
struct Scale {
    Range ordinary;
    Range hard;
};

constexpr int SMALLEST_SCALED_SIZE = 5;
// Indexed by size less SMALLEST_SCALED_SIZE, so the rows must stay in order of size without gaps.
constexpr std::array<Scale, 11> SCALES = {{
    {{90, 150}, {170, 230}},    // 5
    {{115, 195}, {220, 295}},   // 6
    {{150, 250}, {285, 375}},   // 7
    {{185, 310}, {355, 465}},   // 8
    {{225, 375}, {430, 555}},   // 9
    {{270, 445}, {510, 655}},   // 10
    {{320, 520}, {595, 765}},   // 11
    {{375, 600}, {690, 885}},   // 12
    {{430, 685}, {785, 1005}},  // 13
    {{490, 775}, {890, 1135}},  // 14
    {{555, 870}, {1000, 1275}}, // 15
}};

/// The tutorial takes the first four places here, and the fifth lies just above its last level.
constexpr Range BEGINNER_SCORES = {61, 81};

/// The share of its range that one sub-pack climbs through.
constexpr int CLIMB_PERCENT = 65;

constexpr SubPackPlan Hard(int size) {
    return {size, Grade::Hard};
}

using Ladder = std::array<SubPackPlan, 5>;

// The index is the pack's place in the alphabet. An entry with only a size is of ordinary grade,
// the default of SubPackPlan.
constexpr std::array<Ladder, 20> CLASSIC_LADDERS = {{
    {{{4, Grade::Beginner}, {5}, {6}, Hard(6), {7}}}, // A
    {{{5}, Hard(5), {6}, {7}, {8}}},
    {{{5}, {6}, {7}, Hard(7), {8}}},
    {{{6}, Hard(6), {7}, {8}, {9}}},
    {{{6}, {7}, {8}, Hard(8), {9}}}, // E
    {{{6}, Hard(7), {8}, {9}, {10}}},
    {{{7}, {8}, {9}, Hard(9), {10}}},
    {{{6}, Hard(7), {9}, Hard(9), {11}}},
    {{{7}, Hard(8), {9}, {10}, {11}}},
    {{{7}, {8}, {10}, Hard(10), {12}}}, // J
    {{{7}, Hard(8), {10}, Hard(10), {12}}},
    {{{8}, {9}, {11}, Hard(11), {12}}},
    {{{8}, Hard(9), {11}, {12}, {13}}},
    {{{8}, Hard(10), {11}, Hard(12), {13}}},
    {{{9}, {10}, Hard(11), {13}, {14}}}, // O
    {{{8}, Hard(10), {12}, Hard(13), {14}}},
    {{{9}, {11}, Hard(12), {14}, {15}}},
    {{{9}, Hard(11), {13}, Hard(14), {15}}},
    {{{10}, {12}, Hard(13), {15}, Hard(15)}},
    {{{10}, {13}, Hard(14), {15}, Hard(15)}}, // T
}};

/// The days take these in turn. Their number is no multiple of seven, so no weekday is always alike.
constexpr std::array<Ladder, 9> DAILY_LADDERS = {{
    {{{5}, {7}, Hard(8), {10}, {12}}},
    {{{6}, Hard(7), {9}, {11}, {13}}},
    {{{5}, Hard(6), {8}, Hard(10), {12}}},
    {{{6}, {8}, Hard(9), {11}, {14}}},
    {{{5}, {7}, {9}, Hard(11), {13}}},
    {{{6}, Hard(7), {8}, {10}, Hard(12)}},
    {{{5}, {7}, Hard(9), {12}, {15}}},
    {{{6}, {8}, Hard(8), {10}, {12}}},
    {{{5}, Hard(5), {7}, {10}, Hard(13)}},
}};

Range GetScores(const SubPackPlan& subPack, int maturity) {
    // Has to come before the table is read: the beginner size 4 has no row there, and its index of
    // -1 would make at() throw.
    if (subPack.grade == Grade::Beginner)
        return BEGINNER_SCORES;

    const Scale& scale = SCALES.at(subPack.size - SMALLEST_SCALED_SIZE);
    const auto [low, high] = subPack.grade == Grade::Hard ? scale.hard : scale.ordinary;
    const int climb = (high - low) * CLIMB_PERCENT / 100;
    // Maturity slides the window, whose width stays the same. Ordinary size 5 spans 90 to 150, so
    // the climb is 39: maturity 0 gives 90 to 129, 50 gives 100 to 139, and 100 gives 111 to 150,
    // never past the end.
    const int start = low + (high - low - climb) * maturity / 100;
    return {start, start + climb};
}

} // namespace

Recipe PackPlan::GetRecipe(int level) const {
    int position = 0;
    // Also sets `position`, the level's place within its sub-pack.
    const SubPackPlan& subPack = sub_packs.at(Pack::GetSubPackId(level, &position));
    const Range scores = GetScores(subPack, maturity);
    const auto scoreAt = [&](int at) { return scores.low + (scores.high - scores.low) * at / Pack::SUB_PACK_SIZE; };

    // Ending one below the next level's start keeps neighbours from sharing a score. The range
    // must span at least SUB_PACK_SIZE scores, or some level would be left with none.
    Recipe recipe{subPack.size, subPack.grade, scoreAt(position), scoreAt(position + 1) - 1};
    // Hard size 6 hides 2 numbers in the first half of the sub-pack and 3 in the second; size 15
    // hides 4, then 5.
    if (subPack.grade == Grade::Hard)
        recipe.nb_hidden_numbers = 1 + subPack.size / 4 + (position >= Pack::SUB_PACK_SIZE / 2 ? 1 : 0);
    return recipe;
}

std::vector<PackPlan> PlanAllPacks() {
    std::vector<PackPlan> plans;
    constexpr int LAST_CLASSIC = CLASSIC_LADDERS.size() - 1;
    for (int order = 0; order <= LAST_CLASSIC; ++order) {
        const Ladder& ladder = CLASSIC_LADDERS[order];
        plans.push_back({.id = knFormat("%c", 'A' + order),
                         .tutorial = order == 0,
                         .maturity = 100 * order / LAST_CLASSIC,
                         .sub_packs = {ladder.begin(), ladder.end()}});
    }
    for (int day = 0; day < NB_DAILY_DAYS; ++day) {
        const Ladder& ladder = DAILY_LADDERS[day % DAILY_LADDERS.size()];
        plans.push_back({.id = knFormat(Packs::source_pack_format, day, 0),
                         .daily = true,
                         .maturity = DAILY_MATURITY,
                         .sub_packs = {ladder.begin(), ladder.end()}});
    }
    return plans;
}

} // namespace levelgen

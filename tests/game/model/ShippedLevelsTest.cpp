/*
 * Loads the level packs from the source tree and checks every level by playing it through Solver.
 * The fixture reads the classic packs for each test, and the main test adds the daily ones.
 * CheckSubPack goes through the levels of a sub-pack and collects their views and scores in the
 * fixture. Duplicates are therefore found across all packs, and hard and ordinary scores are
 * compared only after the last one.
 */
#include "engine/system/Files.h"
#include "framework/core/knGenerics.h"
#include "framework/save/knJson.h"
#include "game/model/Level.h"
#include "game/model/Pack.h"
#include "game/model/Solver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <json/value.h>

#include <map>
#include <set>
#include <unordered_set>

namespace {

constexpr int NB_SUB_PACKS = 5;
constexpr int NB_TUTORIAL_LEVELS = 4;

std::string ReadSource(const std::string& name) {
    const engine::Bytes bytes = engine::files::read(Paths::Source() + "assets/levels/" + name).value();
    return {bytes.begin(), bytes.end()};
}

std::vector<Pack> ReadPacks(const std::string& name) {
    std::vector<Pack> packs;
    for (const std::string& line : knGenerics::SplitEachLine(ReadSource(name)))
        packs.emplace_back(line);
    return packs;
}

struct Playthrough {
    int score = Solver::NO_SCORE;
    std::set<SolveAlgo> rules;
};

Playthrough Play(const Level& level) {
    Playthrough play;
    Solver solver(&level);
    // SolveOne() only proposes, so each answer has to be applied before the next is asked for. An
    // answer of several steps counts once, by the rule of its first step. An empty answer ends the
    // loop, whether the grid is full or the solver is stuck; the check below tells the two apart.
    for (Solver::Steps steps = solver.SolveOne(); !steps.empty(); steps = solver.SolveOne()) {
        play.rules.insert(steps.front().algo);
        play.score += GetSolveAlgoScore(steps.front().algo);
        solver.ApplySolveSteps(steps);
    }
    EXPECT_TRUE(level.solution == solver.GetLevelState()) << "the solver does not finish it";
    return play;
}

// Solves the level with `rule` passed to each SolveOne() call. The first empty answer, or steps
// that can't be applied, means no; without that exit a stuck solver would loop forever.
bool CanDoWithout(const Level& level, SolveAlgo rule) {
    Solver solver(&level);
    while (!solver.IsSolved())
        if (const Solver::Steps steps = solver.SolveOne(rule); steps.empty() || !solver.ApplySolveSteps(steps))
            return false;
    return true;
}

/// The same text for a level and for its turned and mirrored copies: the least of its eight views. A view tells of each
/// cell where its bulb lies and whether it holds mercury.
std::string GetLeastView(const Level& level) {
    std::vector<std::string> views;
    for (int view = 0; view < 8; ++view) {
        // Gives the place of a cell in the current view. Bit 1 of `view` mirrors x, bit 2 mirrors
        // y and bit 4 swaps the axes. In a level 3 wide and 2 high, cell (2, 0) goes to 2 in view
        // 0, to 0 in view 1 and to 2 * 2 + 0 = 4 in view 4.
        const auto indexOf = [&](Coords cell) {
            const int x = view & 1 ? level.w - 1 - cell.x : cell.x;
            const int y = view & 2 ? level.h - 1 - cell.y : cell.y;
            return view & 4 ? x * level.h + y : y * level.w + x;
        };
        std::string& text = views.emplace_back(2 * level.w * level.h, ' ');
        for (const Glazik& glazik : level.glaziks) {
            for (const Coords cell : glazik.cells) {
                // The first cell stands for the whole glazik, so the order of the glaziks in the
                // level doesn't matter. An index above 127 may turn negative as a char, but
                // indexes stay distinct up to 256 cells, and a 15 by 15 level has 225.
                text[2 * indexOf(cell)] = static_cast<char>(indexOf(glazik.cells.front()));
                text[2 * indexOf(cell) + 1] = static_cast<char>(level.GetSolution(cell));
            }
        }
    }
    return std::ranges::min(views);
}

void CheckLooks(const Level& level, bool tutorial) {
    std::set<Direction> directions;
    std::set<int> lengths;
    for (const Glazik& glazik : level.glaziks) {
        directions.insert(glazik.direction);
        lengths.insert(glazik.length);
    }
    EXPECT_EQ(directions.size(), 4u);
    // Stops here on a level without glaziks, as begin() of an empty set mustn't be dereferenced.
    ASSERT_GE(lengths.size(), 2u);
    EXPECT_GE(*lengths.begin(), 2);

    const auto mercury = std::ranges::count(level.solution.Cells(), CellState::Mercury);
    const double share = static_cast<double>(mercury) / (level.w * level.h);
    // Tutorial levels are free of this limit only. In a 5 by 5 level it allows 8 to 17 mercury
    // cells, as 7 / 25 = 0.28 and 18 / 25 = 0.72 fall outside.
    EXPECT_TRUE(tutorial || (share >= 0.3 && share <= 0.7)) << share;
}

class ShippedLevels : public testing::Test {
protected:
    void CheckSubPack(const Pack& pack, int subPack) {
        const int size = pack.GetSubPackSize(subPack);
        const bool hard = pack.IsHard(subPack);
        const bool forBeginners = pack.GetId() == "A" && subPack == 0;
        int previousScore = 0;
        for (int position = 0; position < Pack::SUB_PACK_SIZE; ++position) {
            const int index = Pack::GetLevelId(subPack, position);
            SCOPED_TRACE(knFormat("level %d of %s", index, pack.GetId().c_str()));
            const Level level(pack.GetLevelDef(index));
            ASSERT_TRUE(level.w == size && level.h == size);
            CheckLooks(level, forBeginners && position < NB_TUTORIAL_LEVELS);
            EXPECT_TRUE(_seen.insert(GetLeastView(level)).second) << "it occurs twice";

            // Tells whether a row or a column hides its number, provided no number is below
            // HIDDEN_NUMBER.
            const int least = std::min(std::ranges::min(level.row_numbers), std::ranges::min(level.column_numbers));
            EXPECT_EQ(least == Level::HIDDEN_NUMBER, hard);

            const auto [score, rules] = Play(level);
            const auto nbAdvanced =
                rules.count(SolveAlgo::RCFilledInAnyCase) + rules.count(SolveAlgo::RCEmptyInAnyCase);
            // `rules` is a set, so each count is 0 or 1. A hard level must have used both advanced
            // rules, one of the beginners' sub-pack neither, and the others are free.
            EXPECT_TRUE(hard ? nbAdvanced == 2 : !forBeginners || nbAdvanced == 0);
            EXPECT_FALSE(hard && CanDoWithout(level, SolveAlgo::RCFilledInAnyCase));
            // exchange() stores the new score and returns the old one, so scores must rise
            // strictly within a sub-pack: 40, 55, 55 fails at the third. The first has to be above
            // 0.
            EXPECT_GT(score, std::exchange(previousScore, score));
            (hard ? _hard_scores : _ordinary_scores)[size].insert(score);
        }
    }

    LogCapture _log;
    std::vector<Pack> _classic = ReadPacks("classic.packs");
    std::unordered_set<std::string> _seen;
    /// By size.
    std::map<int, std::set<int>> _ordinary_scores;
    std::map<int, std::set<int>> _hard_scores;
};

} // namespace

TEST_F(ShippedLevels, EveryLevelKeepsTheRules) {
    const std::vector<Pack> daily = ReadPacks("daily.packs");
    ASSERT_EQ(_classic.size(), 20u);
    ASSERT_EQ(daily.size(), 122u);

    std::set<int> classicSizes;
    for (const bool isDaily : {false, true}) {
        for (int order = 0; const Pack& pack : isDaily ? daily : _classic) {
            SCOPED_TRACE(pack.GetId());
            // The position in the list fixes the id: the first classic pack is A and the twentieth
            // T, and the eighth daily pack is d-000007-00.
            EXPECT_EQ(pack.GetId(), isDaily ? knFormat("d-%06d-00", order) : knFormat("%c", 'A' + order));
            EXPECT_EQ(pack.IsDaily(), isDaily);
            ASSERT_EQ(pack.GetNbLevels(), NB_SUB_PACKS * Pack::SUB_PACK_SIZE);
            ++order;

            std::vector<int> sizes;
            int nbHard = 0;
            for (int subPack = 0; subPack < NB_SUB_PACKS; ++subPack) {
                CheckSubPack(pack, subPack);
                sizes.push_back(pack.GetSubPackSize(subPack));
                nbHard += pack.IsHard(subPack);
            }
            EXPECT_TRUE(std::ranges::is_sorted(sizes));
            EXPECT_THAT(nbHard, testing::AnyOf(1, 2));
            if (isDaily)
                EXPECT_TRUE((sizes.front() == 5 || sizes.front() == 6) && sizes.back() >= 12);
            else
                classicSizes.insert(sizes.begin(), sizes.end());
        }
    }

    EXPECT_THAT(classicSizes, testing::ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    // Sets are sorted, so this compares the lowest hard score with the highest ordinary one of the
    // same size. If the latter is 200, the former must be at least 221. at() throws, and so fails
    // the test, when a size has hard levels only.
    for (const auto& [size, scores] : _hard_scores)
        EXPECT_GT(*scores.begin(), *_ordinary_scores.at(size).rbegin() * 1.1) << "size " << size;
}

TEST_F(ShippedLevels, TheFirstPackSuitsTheTutorial) {
    using enum SolveAlgo;
    const Pack& first = _classic.front();
    for (int subPack = 0; subPack <= 3; ++subPack)
        EXPECT_EQ(first.IsHard(subPack), subPack == 3);

    const auto rulesOf = [&](int level) { return Play(Level(first.GetLevelDef(level))).rules; };
    EXPECT_THAT(rulesOf(2), testing::Contains(GlazikFurtherIsFilled));
    EXPECT_THAT(rulesOf(3), testing::Contains(GlazikCloserIsEmpty));
}

TEST_F(ShippedLevels, TheLegacyMappingLeadsToLevelsThatExist) {
    Json::Value mapping;
    ASSERT_TRUE(knJson::Parse(ReadSource("legacy.mapping"), mapping));
    ASSERT_FALSE(mapping.empty());

    std::set<std::string> unclaimed;
    for (const Pack& pack : _classic)
        for (int level = 0; level < pack.GetNbLevels(); ++level)
            unclaimed.insert(pack.GetId() + ":" + std::to_string(level));
    for (const std::string& key : mapping.getMemberNames()) {
        EXPECT_THAT(key, testing::MatchesRegex(".+:[0-9]+"));
        // erase() returns 1 only for a level that exists and that no earlier key has claimed, so
        // an unknown target and two keys with the same target both fail.
        EXPECT_EQ(unclaimed.erase(mapping[key].asString()), 1u) << key;
    }
}

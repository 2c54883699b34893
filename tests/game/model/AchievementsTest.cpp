/*
 * Checks which achievements are unlocked or advanced by the save and by the statistics of a level
 * just solved. The fixture writes completed levels straight into the save, runs the rules, then
 * reads the results from the achievement table. Unlocked clears the flags it reads, so one test
 * can run the rules several times and judge each run alone.
 */
#include "game/model/Achievements.h"

#include "framework/services/knAchievements.h"
#include "framework/services/knAchievementsData.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AchievementsTest : public testing::Test {
protected:
    AchievementsTest() {
        game.Start();
        table.Load();
    }

    /// The platform ids of what the rules unlock, starting from nothing.
    std::vector<std::string> Unlocked(int width = -1, bool hard = false, const LevelStats* stats = nullptr) {
        // The default arguments stand for a check without a solved level, where only the save can
        // unlock something.
        Achievements::CheckAll(width, hard, stats);
        std::vector<std::string> ids;
        for (knAchievement& achievement : table.GetAchievements()) {
            if (std::exchange(achievement.unlocked, false))
                ids.push_back(achievement.platform_id);
        }
        return ids;
    }

    int Steps(const std::string& platformId) {
        // The id must be in the table, since the entry found is read without a test for the end.
        return std::ranges::find(table.GetAchievements(), platformId, &knAchievement::platform_id)->current_steps;
    }

    void Complete(const Pack* pack, int nbLevels) {
        for (int level = 0; level < nbLevels; ++level)
            game.Save().AddCompletedLevel(pack, level);
    }

    static const Pack* Daily(int daysBack) { return Packs::Get->GetDailyPacks(daysBack).at(0); }

    // Declared before the game, so it exists when the game is built and is destroyed after it.
    knAchievements service;
    GameDriver game;
    knAchievementsData table;
};

TEST_F(AchievementsTest, StepsAreReportedOnceThePlatformHasAnswered) {
    game.Save().completed_classic = {{5, 8}, {6, 4}};
    game.Save().completed_daily = {{6, 2}, {10, 1}};
    service._PlatformDataLoaded();

    // Both kinds and all sizes add up: 8 + 4 + 2 + 1 = 15. For 6x6 alone it is 4 + 2 = 6, and
    // 10x10 has its one daily level.
    EXPECT_EQ(Steps("levels_100"), 15);
    EXPECT_EQ(Steps("levels_6x6"), 6);
    EXPECT_EQ(Steps("levels_10x10"), 1);
}

TEST_F(AchievementsTest, PacksAndDailyLevelsUnlockTheirOwnKind) {
    const Pack* classic = Packs::Get->GetPack("B");
    Complete(classic, classic->GetNbLevels() - 1);
    // A save for a pack that is not in the game must be passed over without unlocking anything.
    game.Save().pack_saves.emplace_back().pack_id = "unknown";
    EXPECT_THAT(Unlocked(), IsEmpty());

    Complete(classic, classic->GetNbLevels());
    EXPECT_THAT(Unlocked(), ElementsAre("classic_pack"));

    // Without the reset the finished classic pack would be unlocked again by the next check.
    game.Save()._Reset();
    const Pack* daily = Packs::Get->GetPack("D-000000-00");
    Complete(daily, daily->GetNbLevels());
    EXPECT_THAT(Unlocked(), ElementsAre("daily_8x8", "daily_pack"));
}

TEST_F(AchievementsTest, TheSolvedLevelUnlocksByItsStatistics) {
    // The unaided one needs width 10 with no undo and no hint, however long it took. The fast one
    // needs a hard level of width 8, allows undos and hints, and accepts 180.9 seconds but not
    // 181.
    const struct {
        int width;
        bool hard;
        float time;
        int undos;
        int hints;
        std::vector<std::string> unlocked;
    } cases[] = {
        {10, false, 999, 0, 0, {"unaided_10x10"}},
        {10, false, 999, 1, 0, {}},
        {10, true, 1, 0, 1, {}},
        {9, true, 1, 0, 0, {}},
        {8, true, 180.9f, 5, 5, {"fast_8x8"}},
        {8, true, 181, 0, 0, {}},
        {8, false, 1, 0, 0, {}},
    };
    for (const auto& c : cases) {
        LevelStats stats;
        stats.time = c.time;
        stats.undos = c.undos;
        stats.hints = c.hints;
        EXPECT_EQ(Unlocked(c.width, c.hard, &stats), c.unlocked) << "case " << &c - cases;
    }
    EXPECT_THAT(Unlocked(10, true, nullptr), IsEmpty());
}

TEST_F(AchievementsTest, AStreakNeedsItsDaysInARow) {
    // Gives three runs of three days: 0 to 2, 7 to 9 and 11 to 13. Day 10 gets a save but no
    // completed level, so it does not join the last two until it is completed; 7 to 13 then makes
    // seven days.
    for (const int daysBack : {0, 1, 2, 7, 8, 9, 11, 12, 13})
        Complete(Daily(daysBack), 1);
    game.Save().GetPackSave(Daily(10));
    EXPECT_THAT(Unlocked(), IsEmpty());
    // The search for a streak must not create saves for the days it looks at.
    EXPECT_FALSE(game.Save().HasPackSave(Daily(3)));

    Complete(Daily(10), 1);
    EXPECT_THAT(Unlocked(), ElementsAre("seven_days"));
}

TEST_F(AchievementsTest, FaultyEntriesAreLeftAlone) {
    // An unknown id and a size that is not a plain number are each reported, while entries lacking
    // their parameters are passed over without a message.
    table.GetAchievements() = {
        {.id = "ach_other"},
        {.id = "ach_nohints"},
        {.id = "ach_fast", .params = {{"size", "8x8"}, {"time", "90"}}},
        {.id = "ach_addicted"},
    };
    Complete(Daily(0), 1);
    const LevelStats stats;
    EXPECT_THAT(Unlocked(8, true, &stats), IsEmpty());
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("unknown ach ach_other", "invalid param size in ach"));
}

} // namespace

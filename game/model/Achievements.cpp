/*
 * Judges each achievement that is still locked by the rule its id names. Some rules report a
 * running total, others decide at once whether the achievement is earned. Most read their figures
 * from `SaveData::Main`, so a solved level must be in the save before `CheckAll` is called; the
 * rules on hints and speed judge the `LevelStats` passed in instead. `Loaded` runs the same path
 * without a level.
 */
#include "game/model/Achievements.h"

#include "framework/core/knGenerics.h"
#include "framework/services/knAchievements.h"
#include "framework/services/knAchievementsData.h"
#include "game/model/AddCounts.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Differs from any real grid width, and from the 0 that a missing size is read as.
constexpr int NO_WIDTH = -1;
constexpr bool DAILY = true;
constexpr bool CLASSIC = false;
constexpr double SECONDS_PER_MINUTE = 60;

// A missing parameter reads as an empty string, and each caller decides what that means.
std::string GetParam(const knAchievement& achievement, const std::string& name) {
    const auto found = achievement.params.find(name);
    return found == achievement.params.end() ? std::string() : found->second;
}

/// The width of a "size" such as "7x7".
int _GetSizeFromParam(const knAchievement& achievement) {
    const std::string size = GetParam(achievement, "size");
    if (knGenerics::SplitWithDelim(size, 'x').size() != 2)
        knLog::Error("invalid param size in ach");
    // Reading stops at the 'x', so "12x12" gives 12. A malformed size is logged but still read,
    // and an empty one gives 0.
    return std::atoi(size.c_str());
}

/// Against a "time" such as "1:30", in whole seconds.
bool IsFastEnough(const knAchievement& achievement, const LevelStats& stats) {
    // "1:30" allows 60 + 30 = 90 seconds. The fraction of the player's time is dropped, so 90.9
    // still passes and 91 does not. Without a colon nothing is fast enough.
    const auto parts = knGenerics::SplitWithDelim(GetParam(achievement, "time"), ':');
    return parts.size() >= 2 &&
           std::trunc(stats.time) <= std::atoi(parts[0].c_str()) * SECONDS_PER_MINUTE + std::atoi(parts[1].c_str());
}

bool HasCompletedALevelOfDay(int daysBack) {
    SaveData& save = *SaveData::Main;
    return std::ranges::any_of(Packs::Get->GetDailyPacks(daysBack), [&](const Pack* pack) {
        // The check for a save comes first, so `GetPackSave` is called only for packs that have
        // one.
        return save.HasPackSave(pack) && save.GetPackSave(pack)->ComputeNbCompletedLevels(Pack::WHOLE_PACK) > 0;
    });
}

/// Whether "duration" days in a row, anywhere among those on offer, each have a completed level.
bool HasDailyStreak(const knAchievement& achievement) {
    const std::string duration = GetParam(achievement, "duration");
    if (duration.empty())
        return false;

    int streak = 0;
    // Counts back from today, and a day without a completed level restarts the count. For a
    // duration of 3, with days 0 and 1 done, 2 missed and 3 to 5 done, it succeeds at day 5. A
    // duration above `NB_DAYS` can't be reached.
    for (int daysBack = 0; daysBack < Packs::NB_DAYS; ++daysBack) {
        if (!HasCompletedALevelOfDay(daysBack))
            streak = 0;
        else if (++streak >= std::atoi(duration.c_str()))
            return true;
    }
    return false;
}

} // namespace

void Achievements::Install() {
    knManager::Install();
    if (knAchievements::Get)
        knAchievements::Get->SetLoadedCallback(&Achievements::Loaded);
}

void Achievements::Loaded() {
    // With null stats the rules on hints and speed can't be met.
    CheckAll(NO_WIDTH, false, nullptr);
}

void Achievements::CheckAll(int width, bool hard, const LevelStats* stats) {
    // Rules over the save lose nothing by this return, since the next call counts afresh.
    if (!knAchievements::Get || !knAchievements::Get->GetData())
        return;
    for (knAchievement& achievement : knAchievements::Get->GetData()->GetAchievements())
        _CheckAch(achievement, width, hard, stats);
}

void Achievements::_CheckAch(knAchievement& achievement, int width, bool hard, const LevelStats* stats) {
    if (achievement.unlocked)
        return;

    const SaveData& save = *SaveData::Main;
    const std::string& id = achievement.id;
    bool earned = false;

    if (id == "ach_levels") {
        // A total rather than an increment, so repeating the check does no harm. `earned` stays
        // false in the branches that set steps, and the `Unlock` below is not reached.
        knAchievements::Get->SetSteps(achievement, save.GetNbCompletedLevels());
    } else if (id == "ach_levels_size") {
        const int size = _GetSizeFromParam(achievement);
        knAchievements::Get->SetSteps(
            achievement, AddCounts(save.GetNbCompletedLevels(DAILY, size), save.GetNbCompletedLevels(CLASSIC, size)));
    } else if (id == "ach_leveldaily") {
        earned = save.GetNbCompletedLevels(DAILY, _GetSizeFromParam(achievement)) > 0;
    } else if (id == "ach_classicpack") {
        earned = save.GetNbPacksCompleted(CLASSIC) > 0;
    } else if (id == "ach_dailypack") {
        earned = save.GetNbPacksCompleted(DAILY) > 0;
    } else if (id == "ach_nohints") {
        // `stats` is tested first because it may be null. The hints, the undos and the grid width
        // must all fit.
        earned = stats && _GetSizeFromParam(achievement) == width && stats->hints == 0 && stats->undos == 0;
    } else if (id == "ach_fast") {
        earned = stats && hard && _GetSizeFromParam(achievement) == width && IsFastEnough(achievement, *stats);
    } else if (id == "ach_addicted") {
        earned = HasDailyStreak(achievement);
    } else {
        knLog::Error("unknown ach %s", id.c_str());
    }

    if (earned)
        knAchievements::Get->Unlock(achievement);
}

#pragma once

#include "framework/core/knContent.h"
#include "framework/services/knAchievement.h"

#include <vector>

/// The table of achievements, read from its data file and lent to knAchievements. A file that can't be read gives an
/// empty table.
class knAchievementsData : public knContent {
public:
    knAchievementsData() : knContent("ach_gp.json.knz", true) {}
    ~knAchievementsData() override;

    void Load() override;

    /// In the order of the file.
    std::vector<knAchievement>& GetAchievements() { return _achievements; }

private:
    std::vector<knAchievement> _achievements;
};

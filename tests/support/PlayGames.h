#pragma once

#include "framework/services/knAchievements.h"
#include "framework/services/knAchievementsData.h"

/// What the game is shipped without: a cloud-save backend and the achievements. Made before the application, it
/// attaches them while that loads, the backend ahead of the save.
class PlayGames {
public:
    PlayGames();

private:
    void _LoadTableAfterTexts();

    knAchievements _achievements;
    knAchievementsData _table;
};

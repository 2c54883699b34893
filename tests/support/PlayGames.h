#pragma once

#include "framework/services/knAchievements.h"
#include "framework/services/knAchievementsData.h"

/// What the game is shipped without: a cloud-save backend and the achievements. Made before the application, it
/// attaches them in the first frame, ahead of the loading of the save.
class PlayGames {
public:
    PlayGames();

private:
    knAchievements _achievements;
    knAchievementsData _table;
};

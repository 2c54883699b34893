#pragma once

#include "framework/core/knManager.h"

struct knAchievement;
struct LevelStats;

/// The rules behind the achievements. An entry of the achievement table names its rule by its id and tunes it with its
/// parameters; `knAchievements` reports the outcome. Without that service nothing happens.
class Achievements : public knManager {
public:
    void Install() override;

    /// Runs every rule after a level of that grid width has been solved. `hard` is that of its sub-pack.
    static void CheckAll(int width, bool hard, const LevelStats* stats);

    /// Runs the rules that need only the saved progress, once the platform has told what it knows.
    static void Loaded();

private:
    static void _CheckAch(knAchievement& achievement, int width, bool hard, const LevelStats* stats);
};

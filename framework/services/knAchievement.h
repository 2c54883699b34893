#pragma once

#include <map>
#include <string>

/// One achievement: its entry in the table, and what the platform holds for the player. The latter is never saved.
struct knAchievement {
    static constexpr int ONE_SHOT = -1;

    std::string id;
    std::string platform_id;

    /// The count that completes it, or ONE_SHOT.
    int steps = ONE_SHOT;

    /// For the game's rules.
    std::map<std::string, std::string> params;

    /// The platform has described it.
    bool known = false;
    bool unlocked = false;
    int current_steps = 0;

    bool IsIncremental() const { return steps != ONE_SHOT; }
};

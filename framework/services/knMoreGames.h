#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <vector>

struct knMoreGame {
    /// Three letters.
    std::string code;
};

/// The maker's other games.
class knMoreGames : public knManager, public knSingleton<knMoreGames> {
public:
    knMoreGames() : knSingleton(this, "already singleton") {}
    ~knMoreGames() override;

    void Install() override;

    const std::vector<knMoreGame>& GetGames() const { return _games; }
    const knMoreGame* GetGame(const std::string& code) const;

    /// Opens the game's link; false for a code that is not in the list.
    bool LaunchGame(const std::string& code) const;

private:
    std::vector<knMoreGame> _games;
};

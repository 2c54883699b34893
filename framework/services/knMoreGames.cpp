/*
 * Builds the list of other games from the deployment's comma-separated codes and opens links only
 * for codes in it.
 */
#include "framework/services/knMoreGames.h"

#include "framework/core/knDeployment.h"
#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"

#include <algorithm>

knMoreGames::~knMoreGames() {
    if (!Get)
        knLog::Error("already singleton");
    Get = nullptr;
}

void knMoreGames::Install() {
    knManager::Install();
    // Installing again rebuilds the list instead of doubling it. Pointers handed out by GetGame do
    // not survive that.
    _games.clear();
    // For the game "abc", the codes "abc,,xyz" leave only "xyz".
    for (const std::string& code : knGenerics::SplitWithDelim(knDeployment::GAME_CODES, ','))
        if (!code.empty() && code != knGame::Get->GetGameShortName())
            _games.push_back({code});
}

const knMoreGame* knMoreGames::GetGame(const std::string& code) const {
    const auto found = std::ranges::find(_games, code, &knMoreGame::code);
    return found != _games.end() ? &*found : nullptr;
}

bool knMoreGames::LaunchGame(const std::string& code) const {
    if (!GetGame(code))
        return false;
    knGenerics::OpenURL(knGenerics::ShareURL(code));
    return true;
}

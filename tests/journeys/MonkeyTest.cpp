#include "tests/journeys/Monkey.h"

#include "framework/core/knTest.h"
#include "game/model/SaveData.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

namespace {

constexpr std::int64_t NOON_OF_A_DAY_IN_2024 = 1'718'452'800;

constexpr const char* PLACES[] = {
    "home",
    "classic packs",
    "daily packs",
    "levels",
    "settings",
    "sub-menu",
    "solved classic level",
    "solved hard level",
    "solved daily level",
    "popup LevelCounter",
    "popup auto_hints_popup",
    "popup caui_popup",
    "popup caui_error",
    "popup language_selection",
    "popup language_changed",
    "popup quit_popup",
    "popup eol",
    "popup hint",
    "popup rateus",
    "popup retry",
    "popup zoom",
    "popup tutorial:wrong_cell",
    "popup test screen",
    "overlay",
    "landscape",
    "quit",
    "killed",
};

int GetSetting(const char* variable, int byDefault) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : byDefault;
}

/// One seed in three is a new player. The others are about to be asked for a rating.
void StartGame(GameDriver& game, int seed) {
    knTest::UTCTime = NOON_OF_A_DAY_IN_2024;
    const std::vector<knLanguage>& languages = knLoc::GetLanguages();
    game.GetDevice().language = knLoc::GetLanguageAsString(languages[seed % languages.size()]);
    game.with_play_games = seed % 2 == 0;
    if (seed % 3 == 0)
        game.Start();
    else
        game.StartAsReturningPlayer(GameDriver::NB_OPENING_LEVELS,
                                    [](SaveData& save) { save.rate_us.levels_to_complete_until_display = 1; });
}

void PlaySeed(int seed, int frames, Monkey::Visits& visits) {
    std::cout << "seed " << seed << std::endl;
    GameDriver game;
    StartGame(game, seed);
    Monkey monkey(game, seed);
    monkey.Play(frames);
    for (const auto& [place, count] : monkey.GetVisits())
        visits[place] += count;
    visits["all"] += monkey.GetNbFrames();
}

std::vector<std::string> ListUnvisited(const Monkey::Visits& visits) {
    std::vector<std::string> unvisited;
    std::ranges::copy_if(PLACES, std::back_inserter(unvisited),
                         [&](const char* place) { return !visits.contains(place); });
    return unvisited;
}

} // namespace

// Any change to the game changes where a seed leads, so by default seeds are played until every place has been seen.
// BROX_MONKEY_SEED, BROX_MONKEY_GAMES and BROX_MONKEY_FRAMES give the first seed, the number of seeds and their length.
TEST(MonkeyTest, GoesEverywhereAndBreaksNothing) {
    constexpr int MOST_GAMES = 60;
    const int firstSeed = GetSetting("BROX_MONKEY_SEED", 0);
    const int frames = GetSetting("BROX_MONKEY_FRAMES", 8000);
    const int nbGames = GetSetting("BROX_MONKEY_GAMES", 0);

    Monkey::Visits visits;
    const auto wantsMore = [&](int played) {
        return nbGames > 0 ? played < nbGames : played < MOST_GAMES && !ListUnvisited(visits).empty();
    };
    for (int played = 0; wantsMore(played) && !HasFailure(); ++played)
        PlaySeed(firstSeed + played, frames, visits);

    for (const auto& [place, count] : visits)
        std::cout << knFormat("%9d  %s\n", count, place.c_str());
    if (nbGames == 0 && !HasFailure()) {
        EXPECT_THAT(ListUnvisited(visits), testing::IsEmpty());
    }
}

// Seeds that once led to a fault, each played a little past the frame where it showed.
TEST(MonkeyTest, KeptSeedsBreakNothing) {
    struct Kept {
        int seed;
        int frames;
    };
    constexpr Kept KEPT[] = {
        {9000012, 7000}, // goes to the background while the texts are still loading, with a cloud to save to
    };
    Monkey::Visits visits;
    for (const Kept& kept : KEPT) {
        if (!HasFailure())
            PlaySeed(kept.seed, kept.frames, visits);
    }
}

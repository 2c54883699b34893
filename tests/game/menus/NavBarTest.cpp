/*
 * Checks the bottom navigation bar: its delayed entrance on the home screen, the marker and sound
 * that go with a change of tab, and its hold on touches. The tests move between tabs through the
 * driver, then compare the screen name, the node places and the messages sent to the shell.
 */
#include "tests/support/MenuDriver.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

TEST(NavBar, ComesLateOnHomeAndMarksTheCurrentTab) {
    MenuDriver game;
    game.StartAsReturningPlayer();
    game.AdvanceSeconds(1);
    EXPECT_FALSE(game.IsShown("navbar_home"));
    game.AdvanceSeconds(1);
    // Discards what was played during the start, so the first tab's check sees its own sound
    // alone.
    game.TakeSounds();

    // Places are in units of the screen width divided by 6.2. Neighbouring tabs are 1.2 apart, as
    // home at 0.7 and classic at 1.9 show, while settings stands two steps beyond daily.
    const std::tuple<std::string, float, const char*> tabs[] = {{"settings", 5.5f, "settings"},
                                                                {"daily", 3.1f, "packsel_daily"},
                                                                {"home", 0.7f, "home"},
                                                                {"classic", 1.9f, "packsel_classic"}};
    for (const auto& [tab, place, screen] : tabs) {
        game.OpenTab(tab);
        EXPECT_EQ(game.Menu()._GetScreenName(), screen);
        EXPECT_THAT(game.TakeSounds(), ElementsAre("btn_advance"));
        EXPECT_FALSE(game.IsShown("navbar_" + tab + "_off"));
        EXPECT_NEAR(game.PlaceOf("navbar_" + tab).x, place * TestEngine::DEFAULT_SIZE.width / 6.2f, 1);
        EXPECT_FLOAT_EQ(game.PlaceOf("nb_marker").x, game.PlaceOf("navbar_" + tab).x);
    }
}

TEST(NavBar, OfTheCurrentTabsOnlySettingsAnswersATap) {
    MenuDriver game;
    game.StartAtHome();
    game.Open("navbar_home");
    game.OpenTab("settings");
    // Neither the tap on home while at home nor the move to settings sends a message; the tap on
    // settings while already there does.
    EXPECT_THAT(game.Shell().Take("debug"), IsEmpty());
    game.Open("navbar_settings");
    EXPECT_THAT(game.Shell().Take("debug"), ElementsAre(ElementsAre("debug")));
}

TEST(NavBar, ShieldsTheTilesThatLieUnderIt) {
    MenuDriver game;
    game.StartAtHome();
    game.OpenTab("classic");
    const Vec2 hidden = game.PlaceOf("packs_node/pack:D/subpack:3");
    // The two assertions guard the premise: the tile must be on the screen yet lower than the
    // marker, or the tap below would prove nothing.
    ASSERT_GT(hidden.y, 0);
    ASSERT_LT(hidden.y, game.PlaceOf("nb_marker").y);

    // Taps the bare coordinates, so hit testing decides between the bar and the tile. Staying on
    // pack selection means the tile did not open its levels.
    game->Tap(hidden);
    EXPECT_EQ(game.GetScreen(), Screen::PackSelection);
}

} // namespace

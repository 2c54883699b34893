/*
 * Plays through the menus inside the test process, with taps, drags and wheel turns, and checks
 * the level, page or setting they lead to. Each test starts at home as a player who has done the
 * opening levels of pack A. StartWith goes from a menu to a board and LeaveLevel goes back, while
 * restarts in between show what the save has kept.
 */
#include "engine/system/View.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "platform/desktop/GestureActor.h"
#include "tests/support/MenuDriver.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

class MenusJourney : public Test {
protected:
    MenusJourney() {
        // Levels count from 0, so the last of the opening levels has the index NB_OPENING_LEVELS -
        // 1, and the play button is expected to go on to the one after it.
        game.StartAtHome(GameDriver::NB_OPENING_LEVELS, [](SaveData& save) {
            save.SetLatestLevelPlayed(Packs::Get->GetPack("A"), GameDriver::NB_OPENING_LEVELS - 1);
        });
    }

    /// Returns the level that the button has started, as in "A:3".
    std::string StartWith(const std::string& button) {
        game.Tap(button);
        game.FinishLoading();
        game.WaitUntilPlaying();
        // Read from the running game and not from the button's name, so a button that starts the
        // wrong level is caught.
        return GMGame::_s_pack_id + ":" + std::to_string(GMGame::_s_level_id);
    }

    void LeaveLevel() {
        game.PressBack();
        // The submenu must have come to rest before its button is tapped.
        game.Settle();
        game.Tap("submenu:back_to_menu");
        game.WaitForMenu();
    }

    /// Turns the desktop host's wheel over a node; negative is towards the player.
    void TurnWheel(const std::string& path, float notches, PointerMode mode) {
        constexpr float DESKTOP_DPI = 96;
        Director::get().getView()->setDpi(DESKTOP_DPI);
        TouchQueue touches;
        GestureActor actor(touches);
        const Vec2 place = game.PlaceOf(path);
        // Nodes are placed from the bottom of the screen and the pointer from the top, so a node
        // 100 above the bottom gets height - 100.
        actor.SetPointer({place.x, TestEngine::DEFAULT_SIZE.height - place.y});
        actor.TurnWheel({0, notches});
        // The wheel turns once, but its touches are spread over frames. In each, the actor makes
        // them, the queue delivers them and the game then reacts; 1.5 seconds also leave time for
        // a list to spring back.
        for (float time = 0; time < 1.5f; time += TestEngine::FRAME_TIME) {
            actor.Update(TestEngine::FRAME_TIME, mode);
            touches.DeliverFrame();
            game.Advance();
        }
    }

    MenuDriver game;
};

TEST_F(MenusJourney, ToAFarLevelOfEitherKindAndBackToItsPage) {
    for (const bool daily : {false, true}) {
        const Pack* pack = daily ? Packs::Get->GetDailyPacks(13).front() : Packs::Get->GetPack("T");
        const std::string id = pack->GetId();
        game.OpenTab(daily ? "daily" : "classic");
        game.ScrollTo(pack);
        game.Open("packs_node/pack:" + id + "/subpack:1");
        // A drag to the left turns to the page after subpack 1, where level 47 is.
        game->Drag({400, 200}, {100, 200});
        game.Settle();
        EXPECT_EQ(StartWith("level:47"), id + ":47");

        // One changed cell makes the level a begun one, which the icon checked below depends on.
        game.TapCell({0, 0});
        LeaveLevel();
        EXPECT_TRUE(game.IsShown("levelsnode:" + id + "/level:47/level_icon_wip"));
        // Being in the middle of the screen's width shows that the list came back at this level's
        // page and not at another.
        EXPECT_NEAR(game.PlaceOf("level:47").x, TestEngine::DEFAULT_SIZE.width / 2, 1);

        game.Open("back_from_ls");
        EXPECT_EQ(game.Menu()._GetScreenName(), daily ? "packsel_daily" : "packsel_classic");
    }
}

TEST_F(MenusJourney, PlayResumesALevelUntilItIsSolvedAndThenMovesOn) {
    EXPECT_EQ(StartWith("play"), "A:6");
    game.TapCell({0, 0});
    // A copy, as the game that holds the state is gone after the restart.
    const LevelState begun = game.Play().GetLevelState();

    game.Restart();
    game.WaitForMenu();
    EXPECT_EQ(StartWith("play"), "A:6");
    EXPECT_EQ(game.Play().GetLevelState(), begun);
    game.FinishLevel();

    game.Restart();
    game.WaitForMenu();
    // Levels 0 to 6 are now solved, which makes seven.
    EXPECT_EQ(game.TextOf("level_counter"), "7");
    EXPECT_EQ(StartWith("play"), "A:7");
}

TEST_F(MenusJourney, EverySettingReachesTheBoardAfterARestart) {
    game.OpenTab("settings");
    for (const char* toggle : {"settings:sound", "settings:contrast", "settings:lefthanded"})
        game.Tap(toggle);
    game.Open("settings:difficulty");
    game.Tap("autosetrc");
    game.AnswerPopup("auto_hints_popup");

    game.Restart();
    game.WaitForMenu();
    // Empties the record of sounds, so that the later check hears just what follows.
    game.TakeSounds();
    game.Open("home_data/pack:A/subpack:0");
    ASSERT_EQ(StartWith("level:3"), "A:3");
    // Its third row holds no mercury, so automatic completion would count it complete from the start.
    game.TapCell({0, 0});
    game.TapNumber(LineKind::Row, 2);
    // Gives an automatic completion the time to act, so that cells still unset mean that it is
    // off.
    game.AdvanceSeconds(1);

    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    const LevelState& grid = game.Play().GetLevelState();
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(grid.At({x, 2}), CellState::Unset) << x;
    std::vector<GridNumber>& numbers = game.Play().GetBoard()->GetGrid().GetNumbers();
    EXPECT_EQ(numbers.front().GetNode()->getChildren().back()->getColor(), BLACK) << "high contrast";
    // The last number lies to the right of column 3, the last one, so the row numbers have changed
    // sides.
    EXPECT_GT(TestEngine::CenterOf(*numbers.back().GetNode()).x, game.CellCenter({3, 3}).x) << "left-handed";
}

TEST_F(MenusJourney, TheWheelScrollsAndTurnsPagesAndPressesNothing) {
    // Returns how far the node has moved, with up as positive, and checks on the way that the turn
    // made no sound, as a pressed button would.
    const auto scroll = [&](const std::string& path, float notches) {
        const float before = game.PlaceOf(path).y;
        game.TakeSounds();
        TurnWheel(path, notches, PointerMode::Scroll);
        EXPECT_THAT(game.TakeSounds(), IsEmpty()) << path;
        return game.PlaceOf(path).y - before;
    };
    // One notch moves a list by 12% of the screen's height.
    const float notch = 0.12f * TestEngine::DEFAULT_SIZE.height;

    // The home page has nothing to scroll, so its button stays where it is.
    EXPECT_NEAR(scroll("play", 1), 0, 1);
    game.OpenTab("settings");
    EXPECT_NEAR(scroll("settings:difficulty", -1), notch, 2);
    game.OpenTab("classic");
    EXPECT_NEAR(scroll("packs_node/pack:C/subpack:2", -2), 2 * notch, 2);
    // The list was scrolled by two notches, so five notches back can undo just those two.
    EXPECT_NEAR(scroll("packs_node/pack:C/subpack:2", 5), -2 * notch, 2) << "it springs back from the top";

    game.Open("packs_node/pack:B/subpack:1");
    TurnWheel("level:22", -1, PointerMode::Page);
    EXPECT_EQ(game.Menu().GetRelevantSubPack(), 2);
    // Level 42 is on the page just reached, so the pointer has a visible node to turn over.
    TurnWheel("level:42", 1, PointerMode::Page);
    EXPECT_EQ(game.Menu().GetRelevantSubPack(), 1);
}

} // namespace

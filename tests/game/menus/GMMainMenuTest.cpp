/*
 * Plays through the main menu: its home, pack list, level grid and settings screens, the slides
 * between them, and the choice of the next level to play. Tests prepare the save, tap buttons by
 * node path and compare positions, visible screens, sounds and analytics events. Much depends on
 * timing: Tap followed at once by another action catches a slide halfway, while Settle lets it
 * finish. Sounds, events and logged errors are taken from the driver, so a test empties them
 * before the step it wants to judge. Levels come twenty to a sub-pack, which is also a page of the
 * grid.
 */
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/support/MenuDriver.h"

#include <gmock/gmock.h>

#include <climits>

using namespace engine;
using namespace testing;

namespace {

constexpr Size TALL{450, 1000};
constexpr Size SMALL{240, 320};

class MainMenuTest : public Test {
protected:
    static Pack* Classic(std::string_view id) { return Packs::Get->GetPack(id); }

    // Marks the half-open range as completed: Complete("A", 10, 13) covers 10, 11 and 12.
    void Complete(std::string_view id, int from, int to) {
        for (int level = from; level < to; ++level)
            game.Save().AddCompletedLevel(Classic(id), level);
    }

    void SetLatest(std::string id, int level) {
        game.Save().latest_level_pack_id = std::move(id);
        game.Save().latest_level_level_id = level;
    }

    /// As in "A:3"; empty for none.
    std::string NextLevel() {
        const auto next = GMMainMenu::_GetNextPlayableLevel(game.Save());
        return next ? next->pack->GetId() + ":" + std::to_string(next->level) : "";
    }

    // Counts a screen as shown if at least one direct child is visible, so halfway through a slide
    // more than one name can be returned.
    std::vector<std::string> ScreensShown() {
        std::vector<std::string> shown;
        for (const char* name : {"home_node", "packs_node", "levels_node", "settings_node"}) {
            // The back button's menu stays visible, with nothing in it that is.
            const auto shows = [](Node* piece) {
                // For the piece named back the first child is asked instead, which requires that
                // piece to have a child.
                return (piece->getName() == "back" ? piece->getChildren().front().get() : piece)->isVisible();
            };
            if (std::ranges::any_of(game.Find(name)->getChildren(), shows))
                shown.emplace_back(name);
        }
        return shown;
    }

    MenuDriver game;
};

TEST_F(MainMenuTest, TheNextLevelIsTheOneInProgressOrTheFirstUnsolvedAfterIt) {
    game.StartAtHome();
    Complete("A", 10, 13);
    Complete("A", 98, 100);
    Complete("B", 0, 2);
    Complete("T", 99, 100);
    // Level 11 now has both a completion and a save in progress, level 30 only a save. The cases
    // below depend on that difference.
    game.Save().GetLevelSave(Classic("A"), 11);
    game.Save().GetLevelSave(Classic("A"), 30);

    // An unknown pack or a level past the end falls back to A:0, and negative levels start at the
    // front of the pack. After A:9 the completed 10 to 12 are skipped, giving A:13, but with A:11
    // as the latest its own save wins. After A:97 the rest of A is done, as are B:0 and B:1,
    // giving B:2. After T:98 nothing remains.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"", -1, "A:0"},       {"gone", 5, "A:0"}, {"gone", -1, "A:0"}, {"B", 100, "A:0"}, {"B", -1, "B:2"},
        {"B", INT_MIN, "B:2"}, {"A", 2, "A:6"},    {"A", 9, "A:13"},    {"A", 11, "A:11"}, {"A", 30, "A:30"},
        {"A", 29, "A:30"},     {"A", 97, "B:2"},   {"T", 98, ""},
    };
    for (const auto& [pack, level, expected] : cases) {
        SetLatest(pack, level);
        EXPECT_EQ(NextLevel(), expected) << "after " << pack << ":" << level;
    }

    // A daily pack as the latest one is refused with an error and gives no next level.
    SetLatest(Packs::Get->GetDailyPacks(0).front()->GetId(), 0);
    EXPECT_EQ(NextLevel(), "");
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("we should not save non classic packs"));
}

TEST_F(MainMenuTest, WithNothingLeftHomeShowsTheLatestPackAndPlayOpensTheClassicList) {
    // No level follows T:99, so there is none to offer. Home marks the sub-pack of the latest
    // level instead: 99 / 20 = 4.
    game.StartAtHome(1, [&](SaveData&) { SetLatest("T", 99); });
    EXPECT_TRUE(game.IsShown("home_data/pack:T/subpack:4/mark"));

    game.OpenTab("daily");
    game.OpenTab("home");
    game.Open("play");
    EXPECT_EQ(game.Menu()._GetScreenName(), "packsel_classic");
}

TEST_F(MainMenuTest, TheClassicListOpensAtTheNextPackAndTheDailyListAtToday) {
    // After K:3 the next level lies in K as well, so the list must open scrolled to K, with J
    // still in view and H out of it.
    game.StartAtHome(1, [&](SaveData&) { SetLatest("K", 3); });
    game.OpenTab("classic");
    EXPECT_EQ(game.Find("packs_node")->getChildren().size(), 20u);
    EXPECT_TRUE(game.IsShown("packs_node/pack:J"));
    EXPECT_TRUE(game.IsShown("packs_node/pack:K"));
    EXPECT_FALSE(game.IsShown("packs_node/pack:H"));

    game.OpenTab("daily");
    EXPECT_EQ(game.Find("packs_node")->getChildren().size(), 14u);
    EXPECT_TRUE(game.IsShown("packs_node/pack:" + Packs::Get->GetDailyPacks(0).front()->GetId()));
}

TEST_F(MainMenuTest, ADragFromAButtonScrollsAndOpensNothing) {
    // Drags from the middle of a button and returns how far that button moved. An empty list of
    // sounds shows that the release did not count as a press.
    const auto dragFrom = [&](const char* path, Vec2 distance) {
        const Vec2 start = game.PlaceOf(path);
        game.TakeSounds();
        game->Drag(start, start + distance, 10, 10);
        game.Settle();
        EXPECT_THAT(game.TakeSounds(), IsEmpty()) << path;
        return game.PlaceOf(path) - start;
    };
    game.StartAtHome();

    game.OpenTab("settings");
    EXPECT_GT(dragFrom("settings:sound", {0, 60}).y, 30);
    // The drag began on the switch for sound, which must not have flipped.
    EXPECT_TRUE(game.Save().sound);

    game.OpenTab("classic");
    EXPECT_GT(dragFrom("packs_node/pack:C/subpack:2", {0, 150}).y, 100);
    EXPECT_EQ(game.GetScreen(), Screen::PackSelection);

    game.Open("packs_node/pack:C/subpack:0");
    // A drag of 200 moves the grid by more than 300, because after the release it runs on to the
    // next page, here sub-pack 1.
    EXPECT_LT(dragFrom("level:4", {-200, 0}).x, -300);
    EXPECT_EQ(GMMainMenu::GetRelevantSubPack(), 1);
}

TEST_F(MainMenuTest, ScrollingAScreenThatIsStillSlidingInLeavesItInLine) {
    constexpr Size SQUAT{600, 720};
    // Set before the start, so that the menu is built for this size from the beginning.
    game.GetDevice().screen = SQUAT;
    game.StartAtHome();
    const float playX = game.PlaceOf("play").x;
    game.OpenTab("classic");
    game.Tap("navbar_home_off");
    // Follows the tap without a Settle, so the vertical drag meets the home screen while it still
    // slides in sideways. It must end at the x it had at rest.
    game->Drag({300, 200}, {300, 440}, 4, 30);
    game.Settle();
    EXPECT_NEAR(game.PlaceOf("play").x, playX, 1);

    game.OpenTab("classic");
    game.Open("packs_node/pack:A/subpack:0");
    const Vec2 firstButton = game.PlaceOf("level:0");
    // Two ways to turn the page, by the tab of the sub-pack and by a sideways drag, both tried
    // while the grid slides in.
    const std::function<void()> pageTurns[] = {[&] { game.Tap("levels_node/subpack:1"); },
                                               [&] {
                                                   game->Drag({500, 200}, {100, 200}, 6);
                                               }};
    for (const auto& turnPage : pageTurns) {
        // Each pass first leaves the grid, which is why it is opened once before the loop.
        game.Open("back_from_ls");
        game.Tap("packs_node/pack:A/subpack:0");
        turnPage();
        game.Settle();
        // Level 20 is the first of the second page and must come to rest where level 0 stood on
        // the first.
        EXPECT_LT((game.PlaceOf("level:20") - firstButton).length(), 1);
    }
}

TEST_F(MainMenuTest, ButtonsOfAHiddenScreenDoNotReact) {
    game.StartAtHome();
    // Taps bare coordinates, since the buttons meant are hidden. Their places have to be noted
    // while their own screen is showing.
    const auto expectDeafAt = [&](const std::vector<Vec2>& places) {
        const Screen screen = game.GetScreen();
        game.TakeSounds();
        for (const Vec2 place : places)
            game->Tap(place);
        game.Settle();
        EXPECT_EQ(game.GetScreen(), screen);
        EXPECT_THAT(game.TakeSounds(), IsEmpty());
    };
    const Vec2 play = game.PlaceOf("play");
    const Vec2 tab = game.PlaceOf("navbar_settings_off");
    game.OpenTab("classic");
    const Vec2 tile = game.PlaceOf("packs_node/pack:C/subpack:0");

    game.Open("packs_node/pack:A/subpack:0");
    const Vec2 level = game.PlaceOf("level:17");
    expectDeafAt({play, tile, tab});

    game.Open("back_from_ls");
    game.OpenTab("settings");
    expectDeafAt({play, tile, level});
}

TEST_F(MainMenuTest, TheBackKeyLeavesTheGridAndElsewhereAsksToQuit) {
    game.StartAtHome();
    game.Open("home_data/pack:" + Packs::Get->GetDailyPacks(0).front()->GetId() + "/subpack:1");
    game.Analytics().TakeEvents();
    game.PressBack();
    game.Settle();
    // The grid was opened from home, yet the back key leads to the list that the pack belongs to.
    EXPECT_EQ(game.Menu()._GetScreenName(), "packsel_daily");
    EXPECT_THAT(game.Analytics().TakeEvents(), ElementsAre("ui:back_from_ls"));

    for (const char* tab : {"classic", "daily", "settings", "home"}) {
        game.OpenTab(tab);
        const Screen screen = game.GetScreen();
        game.PressBack();
        // Button 1 declines to quit, so the same screen must still be there.
        game.AnswerPopup("quit_popup", 1);
        EXPECT_EQ(game.GetScreen(), screen) << tab;
    }

    // The first press opens the question and the second, with the question open, ends the
    // application.
    game.PressBack();
    game.PressBack();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(MainMenuTest, AResizeKeepsTheScreenEvenInTheMiddleOfASlide) {
    struct Step {
        const char* button;
        const char* screen;
        const char* landmark;
    };
    // The steps form a round that starts and ends at home, so the second size can begin where the
    // first one stopped.
    const Step steps[] = {
        {"navbar_classic_off", "packs_node", "packs_node/pack:A"},
        {"packs_node/pack:A/subpack:2", "levels_node", "level:42"},
        {"back_from_ls", "packs_node", "packs_node/pack:A"},
        {"navbar_settings_off", "settings_node", "settings:difficulty"},
        {"navbar_home_off", "home_node", "play"},
    };
    game.StartAtHome();

    for (const Size size : {TALL, SMALL}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.button);
            game.Tap(step.button);
            // Comes straight after the tap, in the middle of the slide, and must leave just the
            // target screen visible.
            game.Resize(size);
            EXPECT_THAT(ScreensShown(), ElementsAre(step.screen));
            EXPECT_TRUE(game.IsShown(step.landmark));
            // The navigation bar is present everywhere except over the level grid.
            EXPECT_EQ(game.IsShown("navbar_daily_off"), game.GetScreen() != Screen::LevelSelection);

            game.Resize(TestEngine::DEFAULT_SIZE);
            // Measured before and after Settle: equal places mean that the resize completed the
            // slide at once and left nothing moving.
            const Vec2 place = game.PlaceOf(step.landmark);
            game.Settle();
            EXPECT_EQ(game.PlaceOf(step.landmark), place);
        }
    }
}

TEST_F(MainMenuTest, TheGridIsRebuiltOnThePageThatItShows) {
    game.StartAtHome();
    game.Open("home_data/pack:A/subpack:1");
    // Turns from the page on which the grid was opened to another, so a rebuild from the original
    // request would show the wrong one.
    game.Open("levels_node/subpack:3");

    game.Resize(TALL);
    game.Menu().Rebuild();
    game.Menu().Rebuild();
    // Page 3 starts at level 60, so 62 is the third of five buttons in its row and sits in the
    // middle, at x = 225.
    EXPECT_NEAR(game.PlaceOf("level:62").x, TALL.width / 2, 1);
}

TEST_F(MainMenuTest, TheGridFillsTheWidthOfATallScreenAndPartOfTheHeightOfAWideOne) {
    // From one page to the next, in widths of a page: five buttons and four gaps of a twentieth, then the page's gap.
    constexpr float PAGE_PITCH_IN_PAGES = 5.6f / 5.2f;
    const std::pair<Size, float> cases[] = {{TALL, TALL.width / 1.3f}, {{900, 600}, 0.41f * 600}};
    game.StartAtHome();
    game.Open("home_data/pack:A/subpack:0");
    for (const auto& [size, pageWidth] : cases) {
        game.Resize(size);
        // Levels 0 and 20 hold the same place on neighbouring pages, so their distance is the
        // pitch. For 450 x 1000 that is 450 / 1.3 * 5.6 / 5.2, about 372.8; for 900 x 600 it is
        // 246 * 5.6 / 5.2, about 264.9.
        EXPECT_NEAR(game.PlaceOf("level:20").x - game.PlaceOf("level:0").x, pageWidth * PAGE_PITCH_IN_PAGES, 1)
            << size.width;
    }
}

TEST_F(MainMenuTest, TheEntryPointServesOnceAndEndsWithTheApplication) {
    // Sets the current mode again, which builds a new menu within the same run of the application.
    const auto reopen = [&] {
        knGame::Get->SetGameModeId(knGame::Get->GetGameModeId());
        game.Advance();
        game.WaitForMenu();
    };
    game.StartAtHome();
    GMMainMenu::SetEntryPoint(Screen::LevelSelection, Classic("C"), 45);
    reopen();
    EXPECT_TRUE(game.IsShown("levelsnode:C/level:45"));
    // The first menu used up the entry point, so this one opens at home.
    reopen();
    EXPECT_EQ(game.GetScreen(), Screen::Home);

    GMMainMenu::SetEntryPoint(Screen::LevelSelection, Classic("C"), 45);
    // This time the entry point is still unused when the application ends, and it must not carry
    // over into the next run.
    game.Restart();
    EXPECT_EQ(game.GetScreen(), Screen::Home);
    EXPECT_EQ(GMMainMenu::GetRelevantPack(), nullptr);
}

TEST_F(MainMenuTest, TheTilesOfAMissingPackFileAreLeftOut) {
    // The files to withhold, then the number of classic and of daily tiles expected.
    const std::tuple<std::vector<std::string>, std::size_t, std::size_t> cases[] = {
        {{"levels/daily.packs.knz"}, 20, 0},
        {{"levels/classic.packs.knz"}, 0, 14},
        {{"levels/classic.packs.knz", "levels/daily.packs.knz"}, 0, 0},
    };
    game.StartAtHome();
    for (const auto& [missing, classic, daily] : cases) {
        // Each call replaces the previous list, and the restart makes the game load its packs
        // again without those files.
        game.SetMissingFiles(missing);
        game.Restart();
        game.WaitForMenu();
        // The absent file must be reported, but no tile may be built without a pack and complain
        // about it.
        EXPECT_THAT(game.Log().TakeErrors(), AllOf(Not(IsEmpty()), Each(Not(HasSubstr("pack not set")))));

        game.OpenTab("daily");
        EXPECT_EQ(game.Find("packs_node")->getChildren().size(), daily);
        game.OpenTab("classic");
        EXPECT_EQ(game.Find("packs_node")->getChildren().size(), classic);

        game.OpenTab("home");
        game.Open("play");
        // Without classic packs there is no level to start, so play stays in the menu; otherwise
        // the menu gives way to the level.
        EXPECT_EQ(GMMainMenu::Get != nullptr, classic == 0);
    }
}

} // namespace

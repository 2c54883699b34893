/*
 * Walks one running game through its screens and popups, once for each device, and proofreads what
 * is on the scene at each stop. A device is a language with a screen size, and each becomes a test
 * of its own. The steps share a single game and save, and each starts on the screen where the one
 * before it stopped, so their order in the test matters. Look does the checking, and the helpers
 * around it bring the popups to rest first and answer them.
 */
#include "framework/core/knLoc.h"
#include "framework/core/knTest.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/GameModeId.h"
#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/model/Solver.h"
#include "game/play/GMGame.h"
#include "tests/game/menus/ScriptedCloud.h"
#include "tests/support/MenuDriver.h"
#include "tests/support/Proofreading.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

using namespace engine;
using namespace testing;

namespace {

/// Where a line of a popup holds the fewest letters.
constexpr Size NARROW_PHONE{360, 800};
// Tried in two languages only, while the default size and NARROW_PHONE are tried in all of them.
// The last one is the only screen here that is wider than high.
constexpr Size OTHER_SCREENS[] = {{1000, 1440}, {1080, 1920}, {1080, 2400}, {1536, 2048}, {1280, 720}};

/// 30 September 2026: a long month's name in most languages, and the same daily packs on every run.
constexpr std::int64_t NOON = 1790769600;

/// How many levels of each sub-pack a seasoned player has solved, from the first classic pack on.
constexpr int CLASSIC_PROGRESS[][5] = {
    {20, 20, 20, 20, 20}, {20, 20, 20, 14, 3}, {20, 20, 20, 11, 0}, {20, 20, 20, 4, 0}, {5, 0, 0, 0, 0}};
/// The same from today backwards.
constexpr int DAILY_PROGRESS[][5] = {{20, 8, 2, 0, 0}, {20, 20, 20, 20, 20}, {13, 0, 0, 0, 0}};

struct Place {
    const char* pack;
    int level;
};

// Fits the fourth row of CLASSIC_PROGRESS: 20 + 20 + 20 + 4 = 64 levels are solved there, numbers
// 0 to 63, so 64 is the next one.
constexpr Place NEXT_LEVEL{"D", 64};
constexpr Place FIRST_HARD_LEVEL{"A", 60};
constexpr Place LARGEST_LEVEL{"T", 90};
constexpr int LAST_LEVEL = 99;

/// Until the last piece of the play screen has come to rest.
constexpr float ARRIVAL_TIME = 4.5f;

struct Device {
    std::string language;
    Size screen;

    // Serves both as the test's name and as the folder of its pictures, for example "en_360x800".
    // The sizes are printed without decimals, as a test name may not hold a point.
    std::string Name() const { return knFormat("%s_%.0fx%.0f", language.c_str(), screen.width, screen.height); }
    friend void PrintTo(const Device& device, std::ostream* out) { *out << device.Name(); }
};

std::vector<Device> ListDevices() {
    std::vector<Device> devices;
    for (const knLanguage language : knLoc::GetLanguages()) {
        for (const Size screen : {TestEngine::DEFAULT_SIZE, NARROW_PHONE})
            devices.push_back({knLoc::GetLanguageAsString(language), screen});
    }
    for (const Size screen : OTHER_SCREENS)
        devices.insert(devices.end(), {{"en", screen}, {"de", screen}});
    return devices;
}

// Solved levels are taken from the start of each sub-pack: {13, 0, 0, 0, 0} records positions 0 to
// 12 of sub-pack 0 and nothing else.
void RecordProgress(SaveData& save, const Pack* pack, std::span<const int> solved) {
    for (int subPack = 0; subPack < std::ssize(solved); ++subPack) {
        for (int position = 0; position < solved[subPack]; ++position)
            save.AddCompletedLevel(pack, Pack::GetLevelId(subPack, position));
    }
}

/// Visits every screen and popup on one device and proofreads each. With BROX_SCREENSHOTS set to a regular expression,
/// it also writes a picture of the stops whose names match.
class Tour : public TestWithParam<Device> {
protected:
    // The game member is built by now but launched only in Load, so clock, language and screen are
    // in place before anything reads them.
    Tour() {
        knTest::UTCTime = NOON;
        game.GetDevice().language = GetParam().language;
        game.GetDevice().screen = GetParam().screen;
    }

    // The expression is searched for anywhere in the stop's name, without the device's: "hint"
    // picks all hint stops, on every device that runs.
    void Look(const std::string& stop) {
        EXPECT_THAT(Proofread(game->Scene()), IsEmpty()) << "at " << stop;
        if (const char* wanted = std::getenv("BROX_SCREENSHOTS"); wanted && std::regex_search(stop, std::regex(wanted)))
            game.Screenshot(GetParam().Name() + "/" + stop);
    }

    void LookAtPopup(const std::string& popup, const std::string& stop) {
        // A popup still on its way in would be proofread in the wrong place.
        game.Settle();
        EXPECT_TRUE(game.IsPopupOpen(popup)) << "at " << stop;
        Look(stop);
    }

    void LookAndAnswer(const std::string& popup, const std::string& stop, int button = 0) {
        LookAtPopup(popup, stop);
        game.AnswerPopup(popup, button);
    }

    // As a new player

    void Load() {
        game.LaunchUntilSaveLoaded();
        // The loading screen has its words only once the language is loaded, so the look has to
        // fall between that moment and the end of loading.
        EXPECT_TRUE(game->AdvanceUntil([] { return knLoc::Get->IsLoaded(); }));
        Look("loading");
        game.FinishLoading();
    }

    void PlayTutorial() {
        // Two and a half delays past the start, so the look falls between two steps of the texts
        // and not on one.
        constexpr float TEXTS_TIME = Tutorial::TUTO_TEXT_DELAY_START + 2.5f * Tutorial::TUTO_TEXT_DELAY_EACH;
        // One for each of the first two levels, the only ones that answer a mistake with this
        // popup.
        constexpr Coords WRONG_CELLS[] = {{3, 1}, {3, 0}};
        for (int level = 0; level < Tutorial::NB_TUTO_LEVELS; ++level) {
            game.OpenLevel("A", level);
            game.WaitUntilPlaying();
            game.AdvanceSeconds(TEXTS_TIME);
            Look(knFormat("tutorial_%d", level + 1));
            if (level < std::ssize(WRONG_CELLS)) {
                game.TapCell(WRONG_CELLS[level]);
                LookAndAnswer("tutorial:wrong_cell", knFormat("tutorial_%d_wrong", level + 1));
            }
        }
        // Visited before BecomeSeasoned sets played_hard, so the save still belongs to someone new
        // to hard levels.
        game.OpenLevel(FIRST_HARD_LEVEL.pack, FIRST_HARD_LEVEL.level);
        game.WaitUntilPlaying();
        game.AdvanceSeconds(Tutorial::TUTO_TEXT_DELAY_EACH);
        Look("tutorial_hard");
    }

    void GoHome() {
        // The entry point has to be set before the mode changes, as it decides which screen the
        // menu opens on.
        GMMainMenu::SetEntryPoint(Screen::Home, nullptr, 0);
        knGame::Get->SetGameModeId(GAME_MODE_MAIN_MENU);
        game.WaitForMenu();
    }

    // In the menus

    void BecomeSeasoned() {
        SaveData& save = game.Save();
        for (int index = 0; const auto& solved : CLASSIC_PROGRESS)
            RecordProgress(save, Packs::Get->GetClassicPack(index++), solved);
        // Counts back from today, the day that NOON fixes, and fills the first pack of each day.
        for (int daysBack = 0; const auto& solved : DAILY_PROGRESS)
            RecordProgress(save, Packs::Get->GetDailyPacks(daysBack++).front(), solved);
        save.played_hard = true;

        // Leaving from inside a level brings the menu up on the level selection, which is where
        // BrowsePacks begins.
        game.OpenLevel(NEXT_LEVEL.pack, NEXT_LEVEL.level);
        game.WaitUntilPlaying();
        SolveHalf();
        game.PressBack();
        game.Settle();
        game.Tap("submenu:back_to_menu");
        game.WaitForMenu();
    }

    void BrowsePacks() {
        Look("levels");
        game.Open("back_from_ls");
        Look("packs_classic");
        game.OpenTab("daily");
        Look("packs_daily");
        game.OpenTab("home");
        Look("home");
        // Heights grow upwards, so the greater y is the higher place on the screen.
        EXPECT_GT(game.PlaceOf("play").y, game.PlaceOf("nb_marker").y) << "the navigation bar hides the play button";
        game.PressBack();
        // Button 1 stays in the game, which the rest of the tour needs.
        LookAndAnswer(knUI::QUIT_POPUP_NAME, "quit", 1);
    }

    void BrowseSettings() {
        game.OpenTab("settings");
        Look("settings");
        game.Open("settings:difficulty");
        LookAndAnswer(knUIPopup::FindTopMostPopup()->params.name, "difficulty");
        game.Open("settings:openstats");
        LookAndAnswer(knUIPopup::FindTopMostPopup()->params.name, "statistics");

        ScriptedCloud& cloud = ScriptedCloud::Attach();
        // The menu was built before the scripted cloud was attached, so it is built again to take
        // notice of it.
        game.Menu().Rebuild();
        game.Open("settings:opencs");
        Look("cloud_out");
        // The link changes while the popup is open, so the same popup is seen in both states.
        cloud.link = ScriptedCloud::Link::Connected;
        LookAndAnswer("caui_popup", "cloud_in");

        // Each drag runs upwards from the middle to twice its height, for example from y = 400 to
        // 800. Three of them bring up the end of the settings, and the wait lets the scrolling run
        // out.
        const Vec2 middle = knGraphics::Get->GetSafeArea().center();
        for (int drag = 0; drag < 3; ++drag)
            game->Drag(middle, {middle.x, 2 * middle.y});
        game.AdvanceSeconds(2);
        Look("settings_credits");
    }

    /// Ends the tour, as the game then quits.
    void ChangeLanguage() {
        GoHome();
        game.OpenTab("settings");
        game.Open("settings:openlang");
        LookAtPopup("language_selection", "language");
        // Has to differ from the running language, or there would be no change to announce.
        game.Tap(GetParam().language == "en" ? "language_name_fr" : "language_name_en");
        LookAtPopup("language_changed", "language_restart");
    }

    // On the board

    void Show(const LevelState& grid) {
        game.Play()._DEBUG_UpdateLevelState(grid);
        game.Settle();
    }

    /// Returns the grid that it has got to.
    LevelState SolveHalf() {
        const Level* level = game.Play().GetLevel();
        Solver solver(level);
        // The half is rounded down: a 5x5 level stops at 12 or more values, more when one
        // deduction sets several cells. The solver starts from an empty grid, so whatever was on
        // the board before is replaced. The level must be one that it can carry this far, as the
        // loop has no other end.
        while (solver.GetLevelState().GetNbValuesSet() < level->w * level->h / 2)
            solver.ApplySolveSteps(solver.SolveOne());
        Show(solver.GetLevelState());
        return solver.GetLevelState();
    }

    void AskForHint(const LevelState& grid, Hint::State expected, const std::string& stop) {
        Show(grid);
        game.Tap("button_help");
        // A failure leaves only this method; the caller goes on to its next hint.
        ASSERT_EQ(game.Play().GetHint().GetState(), expected) << "at " << stop;
        LookAtPopup("hint", stop);
        // Row -1 lies just above the board, where the columns' numbers stand, and the panel's
        // lower edge has to stay above it.
        const Rect panel = knScenix::ComputeWorldBox(knUIPopup::FindTopMostPopup()->GetBackgroundNode());
        EXPECT_GT(panel.minY(), game.CellCenter({0, -1}).y) << "the hint hides the columns' numbers at " << stop;
        game.AnswerPopup("hint");
    }

    // Solves the level beside the game and asks for a hint whenever a rule comes up for the first
    // time. The grid is shown before the steps are applied, so the game has that very deduction
    // still ahead of it.
    void AskForEveryDeduction() {
        std::set<SolveAlgo> seen;
        for (Solver solver(game.Play().GetLevel()); !solver.IsSolved();) {
            const Solver::Steps steps = solver.SolveOne();
            const SolveAlgo rule = steps.at(0).algo;
            if (seen.insert(rule).second)
                AskForHint(solver.GetLevelState(), Hint::State::SolverStep,
                           knFormat("hint_rule_%d", static_cast<int>(rule)));
            solver.ApplySolveSteps(steps);
        }
        // Holds only for a level that needs every rule at least once, so another LARGEST_LEVEL has
        // to be chosen with that in mind.
        EXPECT_THAT(seen, SizeIs(NB_SOLVE_ALGOS));
    }

    // The three grids build on one another, and each hint has to name the newest kind of mistake
    // even where cells of an earlier one remain.
    void MakeEveryMistake() {
        const Level& level = *game.Play().GetLevel();
        const Glazik longest =
            std::ranges::max(level.glaziks, {}, [](const Glazik& tube) { return tube.cells.size(); });
        LevelState grid(level.w, level.h);
        const Coords bulb = longest.cells.front();
        grid.At(bulb) = level.GetSolution(bulb) == CellState::Mercury ? CellState::Empty : CellState::Mercury;
        AskForHint(grid, Hint::State::WrongCells, "hint_wrong_cell");

        // Mercury in the second cell above an empty first one is impossible in any tube, whatever
        // the solution says. The longest tube is taken so that there is a second cell.
        grid.At(bulb) = CellState::Empty;
        grid.At(longest.cells.at(1)) = CellState::Mercury;
        AskForHint(grid, Hint::State::WrongGlazik, "hint_wrong_glazik");

        for (int y = 0; y < level.h; ++y)
            grid.At({1, y}) = CellState::Mercury;
        AskForHint(grid, Hint::State::WrongLine, "hint_wrong_line");
    }

    void PlayLargestLevel() {
        // Cleared so that the zoom popup comes up, even if an earlier level of this run has shown
        // it.
        game.Save().zoom.shown_this_run = false;
        game.OpenLevel(LARGEST_LEVEL.pack, LARGEST_LEVEL.level);
        ASSERT_TRUE(game->AdvanceUntil([&] { return game.IsPopupOpen("zoom"); }));
        game.AdvanceSeconds(ARRIVAL_TIME);
        LookAndAnswer("zoom", "zoom");
        SolveHalf();
        Look("board_largest");
        AskForEveryDeduction();
        MakeEveryMistake();
    }

    /// With the settings that change the board's look.
    void PlayDailyLevel() {
        // Both are set before the level opens and stay on for the rest of the tour.
        game.Save().high_contrast = game.Save().left_handed = true;
        game.OpenLevel(Packs::Get->GetDailyPacks(0).front()->GetId(), LAST_LEVEL);
        game.AdvanceSeconds(ARRIVAL_TIME);
        SolveHalf();
        Look("board_daily");
    }

    void PlayNextLevel() {
        constexpr float CELEBRATION_TIME = 4;
        game.OpenTab("home");
        game.Tap("play");
        game.FinishLoading();
        game.AdvanceSeconds(ARRIVAL_TIME);
        Look("board");
        game.Open("button_submenu");
        Look("submenu");
        game.Tap("submenu:retry");
        LookAndAnswer("retry", "retry", 1);
        game.PressBack();
        game.Settle();

        // Must come before the level is finished: the rating popup then appears first, and the end
        // of the level only after it is answered.
        game.Play()._CHEAT(GMGame::Cheat::MakeRatingDue);
        game.FinishLevel();
        game.AdvanceSeconds(CELEBRATION_TIME);
        LookAndAnswer("rateus", "rating", 1);
        LookAtPopup("eol", "end_of_level");
    }

    MenuDriver game;
};

// The new player's screens come first, because BecomeSeasoned fills the save for good.
// ChangeLanguage comes last, because nothing can follow it.
TEST_P(Tour, EveryScreenReadsWell) {
    Load();
    GoHome();
    Look("home_new");
    PlayTutorial();
    BecomeSeasoned();
    BrowsePacks();
    BrowseSettings();
    PlayNextLevel();
    PlayLargestLevel();
    PlayDailyLevel();
    ChangeLanguage();
}

// The list is made while the tests are being registered, before any game exists. The names have to
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(On, Tour, ValuesIn(ListDevices()), [](const auto& test) { return test.param.Name(); });

} // namespace

/*
 * Opens the debug overlay over a running game, presses buttons and fills fields on its pages, then
 * checks the effect on the screen, the save, the log or the game's own state. Each test starts the
 * game first, then toggles the overlay, and addresses widgets by page name and label. The overlay
 * and its pages are toggles, so the helpers depend on what is open when they are called. Results
 * are read back through the game, reached by the driver or by globals such as GMGame::Get and
 * Packs::Get, which follow the screen and the loaded packs.
 */
#include "game/debug/Debug.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/Rasterizer.h"
#include "framework/debug/knDebug.h"
#include "framework/debug/knDebugLogs.h"
#include "framework/debug/knNodeEditor.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knSwipeStepped.h"
#include "game/model/Brox.h"
#include "game/model/SaveData.h"
#include "game/model/Solver.h"
#include "game/play/GMGame.h"
#include "game/play/InGameMenu.h"
#include "tests/support/GameDriver.h"
#include "tests/support/OverlayDriver.h"

#include <gmock/gmock.h>
#include <imgui.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DebugTest : public testing::Test {
protected:
    // Finds the instance by its dynamic type among the managers of the running game. The game
    // keeps ownership, and the tests fetch the reference anew for each use. Throwing makes a test
    // fail with a message where a null pointer would crash it.
    Debug& Manager() {
        for (knManager* manager : game.Game().GetManagers()) {
            if (auto* debug = dynamic_cast<Debug*>(manager))
                return *debug;
        }
        throw std::logic_error("the game has no Debug manager");
    }

    // Expects both the overlay and the page to be closed. Both calls flip a state, so a second
    // OpenPage in the same test would close the overlay again.
    void OpenPage(const std::string& page) {
        overlay.Toggle();
        overlay.TogglePage(page);
    }

    /// Leaves a screenshot of each page.
    void ExpectEveryPageToDrawAndLeaveNoTrace(const std::string& screen) {
        // Read here with the overlay closed, and again below with the overlay open but its pages
        // closed. Equal values mean that no page left a tint or a changed render state behind. The
        // point has to stay clear of the windows, or the comparison would measure them instead.
        const engine::Vec2 besideTheWindows{490, 10};
        const engine::Color4B before = game->ReadPixel(besideTheWindows);
        overlay.Toggle();
        for (const knDebug::CustomDebug& page : knDebug::Get->GetPages()) {
            SCOPED_TRACE(page.name);
            // The page is toggled off again at the end of the pass, so pages are drawn one at a
            // time and an error is reported under the name in the trace.
            overlay.TogglePage(page.name);
            EXPECT_TRUE(knDebug::Get->PageOpenFlag(page.name));
            game.Screenshot("overlay/" + screen + "-" + page.name);
            EXPECT_EQ(engine::Rasterizer::takeError(), 0u);
            overlay.TogglePage(page.name);
        }
        EXPECT_EQ(game->ReadPixel(besideTheWindows), before);
        overlay.Toggle();
    }

    GameDriver game;
    // Built from game, so it must be declared after it; destruction runs in reverse and takes the
    // overlay down first.
    OverlayDriver overlay{game};
};

} // namespace

TEST_F(DebugTest, EveryPageDrawsOnTheMenuAndInALevel) {
    game.StartAsReturningPlayer();
    std::vector<std::string> names;
    for (const knDebug::CustomDebug& page : knDebug::Get->GetPages())
        names.push_back(page.name);
    // ElementsAre fixes both the set and the order, so adding, removing or moving a page means
    // changing this list.
    EXPECT_THAT(names, ElementsAre("Level", "MiscUI", "SaveData", "Logs", "Performance", "knAds", "knCloudSave",
                                   "knConfig", "knConsent", "knDebugVars", "knGPG", "knGraphics", "knInput",
                                   "knNodesNavigator", "knNotifications", "knProfiler", "ImGuiDemo", "ImPlotDemo"));
    // The comparisons of pixels hold only for a picture at rest, hence the wait here and again in
    // the level.
    game.AdvanceSeconds(3);
    ExpectEveryPageToDrawAndLeaveNoTrace("menu");

    game.OpenLevel("A", 10);
    game.WaitUntilPlaying();
    game.AdvanceSeconds(3);
    const engine::Image board = game->Capture();
    ExpectEveryPageToDrawAndLeaveNoTrace("level");
    // Compares the whole frame, where the helper looks at one pixel. EXPECT_TRUE around the
    // comparison keeps a failure from printing the bytes of both images.
    EXPECT_TRUE(game->Capture().rgba == board.rgba);
}

TEST_F(DebugTest, TheOverlayComesAndGoesWithEveryPageOpenWhileTheScreensChange) {
    // Toggles in pairs, so the overlay ends in the state in which it began: flicker(3) makes six
    // toggles. It must therefore be open before the call, as the check after the loop shows.
    const auto flicker = [&](int times) {
        for (int i = 0; i < times; ++i) {
            overlay.Toggle();
            overlay.Toggle();
        }
        EXPECT_TRUE(knDebug::IsOverlayOpen());
        EXPECT_EQ(engine::Rasterizer::takeError(), 0u);
    };
    game.StartAsReturningPlayer();
    overlay.Toggle();
    for (const knDebug::CustomDebug& page : knDebug::Get->GetPages())
        overlay.TogglePage(page.name);
    // The selected node is the current screen, which the level and later the menu replace while
    // the overlay is still in use.
    knDebug::Get->GetNavigator().SetSelectedNode(game.Game().GetGameMode());
    flicker(3);

    game.OpenLevel("A", 10);
    // Comes before WaitUntilPlaying on purpose: the overlay has to come and go during the change
    // of screen as well as after it.
    flicker(2);
    game.WaitUntilPlaying();
    flicker(2);
    game.Game().SetGameModeId(GAME_MODE_MAIN_MENU);
    game.FinishLoading();
    flicker(2);

    for (const knDebug::CustomDebug& page : knDebug::Get->GetPages())
        EXPECT_TRUE(knDebug::Get->PageOpenFlag(page.name)) << page.name;
    // The open flags of the pages outlast the closing and opening above, whereas after this last
    // closing no node is selected.
    overlay.Toggle();
    EXPECT_FALSE(knDebug::IsOverlayOpen());
    EXPECT_EQ(knDebug::Get->GetNavigator().GetSelectedNode(), nullptr);
}

TEST_F(DebugTest, WhileAFieldOfTheOverlayIsTypedIntoTheGameSeesNoKey) {
    using engine::Key;
    game.StartOnLevel("A", 10);
    const InGameMenu& menu = game.Play().GetInGameMenu();
    // The page is opened before the listener is added, so the key that opens the overlay is not
    // recorded.
    OpenPage("Logs");
    std::vector<Key> seen;
    // The subscription must stay in a variable, since the listener lasts as long as it does.
    // Releases are left out, so one key press adds one entry.
    const engine::Subscription listening = game->GetDirector().getEvents().addKeyListener([&](Key key, bool pressed) {
        if (pressed)
            seen.push_back(key);
    });
    overlay.Click("Logs", "Filter");
    overlay.Type("ads");
    // F12 is the overlay's own key, yet with the text field active it must neither close the
    // overlay nor reach the game.
    overlay.PressKey(Key::F12);
    EXPECT_TRUE(knDebug::IsOverlayOpen());
    EXPECT_STREQ(knDebugLogs::_filter.InputBuf, "ads");

    // The first Escape leaves the field; only the second is the back key.
    overlay.PressKey(Key::Back);
    game.Advance(2);
    EXPECT_FALSE(menu.IsSubMenuOpen());
    EXPECT_THAT(seen, testing::IsEmpty());
    overlay.PressKey(Key::Back);
    game.Advance(2);
    EXPECT_TRUE(menu.IsSubMenuOpen());
    overlay.Toggle();
    EXPECT_FALSE(knDebug::IsOverlayOpen());
    // Of the letters, F12, Back, Back and the F12 that the last Toggle sends, just the final two
    // arrive: by then the field has been left.
    EXPECT_THAT(seen, ElementsAre(Key::Back, Key::F12));
}

TEST_F(DebugTest, TheInspectorPicksAndMovesACellAndDoesNotKeepThePlayScreenAlive) {
    game.StartOnLevel("A", 10);
    knNodesNavigator& navigator = knDebug::Get->GetNavigator();
    OpenPage("knNodesNavigator");
    // Picking works on what lies under the pointer while SELECT_KEY is held, so the pointer is
    // placed first and the key is released once the choice is made.
    overlay.Hover(game.CellCenter({1, 1}));
    overlay.SetKey(knNodesNavigator::SELECT_KEY, true);
    game.Advance(2);
    game.Screenshot("overlay/picking");
    overlay.SetKey(knNodesNavigator::SELECT_KEY, false);
    const engine::Node* picked = navigator.GetSelectedNode();
    // An assertion that stops the test, because the pointer is dereferenced from here on.
    ASSERT_NE(picked, nullptr);
    EXPECT_LT((TestEngine::CenterOf(*picked) - game.CellCenter({1, 1})).length(), 5);

    // Copied before the drag, as picked points to the live node whose position is about to change.
    const float x = picked->getPosition().x;
    // Index 0 is the x component of the field. A drag of 60 must move the node by more than 40,
    // which leaves room for the distance lost before a drag counts.
    overlay.Drag(overlay.Locate("knNodesNavigator/SelectedNode", "Position", 0).center(), {60, 0});
    EXPECT_GT(picked->getPosition().x, x + 40);
    // The drag took place over the window of the overlay and must not have reached the board as
    // input.
    EXPECT_FALSE(game.Play().GetLevelState().HasAtLeastOneCellSet());

    // Selects the play screen itself and then leaves it. GMGame::Get turns null only if the
    // selection did not hold the screen back.
    navigator.SetSelectedNode(&game.Play());
    game.Game().SetGameModeId(GAME_MODE_MAIN_MENU);
    game.FinishLoading();
    EXPECT_EQ(GMGame::Get, nullptr);
}

TEST_F(DebugTest, AnyNodeMayStaySelectedAfterItsScreenHasGone) {
    std::vector<engine::Ref<engine::Node>> kept;
    // Walks the tree depth first and takes a reference to each node, so that the nodes outlive
    // their screens. The lambda receives itself as self because it cannot name itself. The current
    // game mode is not kept, but its children are: the condition covers the emplace_back and not
    // the recursion.
    const auto keepAll = [&](const auto& self, const engine::Node& parent) -> void {
        for (engine::Node* child : parent.getChildren()) {
            if (child != game.Game().GetGameMode())
                kept.emplace_back(child);
            self(self, *child);
        }
    };
    game.StartAsReturningPlayer();
    keepAll(keepAll, *game.Game().GetScene());
    game.OpenLevel("A", 10);
    game.WaitUntilPlaying();
    game.FinishLevel();
    // The second walk adds the nodes of the finished level. Opening level 11 then removes that
    // screen too, and a node met in both walks is simply held twice.
    keepAll(keepAll, *game.Game().GetScene());
    game.OpenLevel("A", 11);
    game.WaitUntilPlaying();

    // With the old nodes still held, the new screen must lay itself out again and receive the tap.
    game.Resize({720, 500});
    game.TapCell({1, 1});
    EXPECT_TRUE(game.Play().GetLevelState().HasAtLeastOneCellSet());

    overlay.Toggle();
    // ImGui widgets may be issued only within a frame, so the editors run in this callback.
    // Nothing is compared: the step passes if each kept node can be shown without a crash.
    overlay.Read([&] {
        for (engine::Node* node : kept) {
            knNodeEditor::Show(*node);
            _ImGuiAdvancedInfos(*node, false);
        }
    });
}

TEST_F(DebugTest, TheScreenAndScrollerPagesShowTheLiveValues) {
    game.StartAsReturningPlayer();
    game.Resize({400, 800});
    overlay.Toggle();
    EXPECT_THAT(overlay.ReadPage("knGraphics"), HasSubstr("Resolution: 400x800 (AR: "));

    // Creating and initialising the pager is enough for the knInput page to list it, under the
    // name of its node. It has to be alive when the page is read.
    knSwipeStepped pager;
    const engine::Ref<engine::Node> pages = knScenix::Node("pages");
    pager.Init({{}, {400, 800}}, pages, 5, 0, 300, 2, knSwipeDir::Horizontal, 0);
    EXPECT_THAT(overlay.ReadPage("knInput"),
                testing::AllOf(HasSubstr("node:pages stt:off(3)"), HasSubstr("StepAsFloat: 2.00")));
}

TEST_F(DebugTest, TheLevelPageEntersTheSolution) {
    game.StartAsReturningPlayer(GameDriver::NB_OPENING_LEVELS,
                                [](SaveData& save) { save.rc_correct_with_mercury_only = false; });
    OpenPage("Level");
    EXPECT_THAT(overlay.ReadPage("Level"), HasSubstr("Must be in game"));
    game.OpenLevel("A", 10);
    game.WaitUntilPlaying();

    overlay.Click("Level", "Complete Level (Except one cell)");
    LevelState expected;
    // Cloned so that clearing a cell changes the expected grid and leaves the solution of the
    // level as it is.
    game.Play().GetLevel()->solution.CloneTo(expected);
    expected.At({0, 0}) = CellState::Unset;
    EXPECT_EQ(game.Play().GetLevelState(), expected);
    // With cell {0, 0} still unset the level must not count as finished; the second button fills
    // the grid and brings up the end popup.
    EXPECT_EQ(game.Play().GetState(), GameState::Playing);

    overlay.Click("Level", "Complete Level (Correct)");
    EXPECT_TRUE(game->AdvanceUntil([&] { return game.IsPopupOpen("eol"); }));
    EXPECT_TRUE(game.Save().GetPackSave(Packs::Get->GetPack("A"))->IsCompletedLevel(10));
}

TEST_F(DebugTest, TheDayOffsetShiftsTheDailyPacksAtTheNextRefreshAndIsNotSaved) {
    game.StartAsReturningPlayer();
    // Asks Packs again at each call, so no pack pointer is kept across a refresh or a restart.
    const auto today = [] { return Packs::Get->GetDailyPacks(0).at(0)->GetDailyDay(); };
    const int realDay = today();
    OpenPage("MiscUI");
    // Two steps down and one up give -2 + 1 = -1. The offset shows on the page at once, but the
    // packs keep their day until the refresh.
    for (const char* button : {"Decrement additional days", "Decrement additional days", "Increment additional days"})
        overlay.Click("MiscUI", button);
    EXPECT_THAT(overlay.ReadPage("MiscUI"), HasSubstr("Additional days: -1"));
    EXPECT_EQ(today(), realDay);

    overlay.Click("MiscUI", "Refresh Daily pack nodes if needed");
    EXPECT_EQ(today(), realDay - 1);

    game.OpenLevel("A", 10);
    // The same refresh during play must leave the level open.
    overlay.Click("MiscUI", "Refresh Daily pack nodes if needed");
    EXPECT_NE(GMGame::Get, nullptr);
    game.Restart();
    EXPECT_EQ(today(), realDay);
}

TEST_F(DebugTest, EachHintTestProvokesItsKindOfHint) {
    game.StartOnLevel("A", 10);
    // Indexed by the hint types below NON_SOLVE_ALGO_HINT, so it needs an entry for each of them;
    // types 1 and 2 both lead to WrongLine.
    const Hint::State errors[] = {Hint::State::WrongCells, Hint::State::WrongLine, Hint::State::WrongLine,
                                  Hint::State::WrongGlazik};
    for (int type = 0; type < Debug::NON_SOLVE_ALGO_HINT + NB_SOLVE_ALGOS; ++type) {
        SCOPED_TRACE(type);
        Manager()._PrepareHint(type);
        game.Advance();
        game.Play().GetHint().Clicked();
        // Maps the types from NON_SOLVE_ALGO_HINT upwards to algorithms: that very type gives 0,
        // the first one, and a negative result marks an error hint.
        const int algo = type - Debug::NON_SOLVE_ALGO_HINT;
        EXPECT_EQ(game.Play().GetHint().GetState(), algo < 0 ? errors[type] : Hint::State::SolverStep);
        if (algo >= 0) {
            // A separate solver, given the same level and grid, must choose the requested
            // algorithm as its first step. This shows that the prepared grid really calls for it.
            Solver solver(game.Play().GetLevel());
            solver.SetLevelState(game.Play().GetLevelState());
            EXPECT_EQ(solver.SolveOne().at(0).algo, static_cast<SolveAlgo>(algo));
        }
        // Closes the hint so that the next type starts without a popup.
        game.AnswerPopup("hint");
    }

    LevelState state;
    // NB_SOLVE_ALGOS is one past the last algorithm, so no step can match. The search runs on to
    // the full solution and logs the error.
    Manager()._SolveUntilStep(state, static_cast<SolveAlgo>(NB_SOLVE_ALGOS));
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("could not find this algo"));
    EXPECT_TRUE(game.Play().GetLevel()->IsCorrect(state));
}

TEST_F(DebugTest, VariedProgressReplacesThatOfTheFirstFivePacks) {
    game.StartAsReturningPlayer();
    const auto pack = [](int order) { return Packs::Get->GetClassicPack(order); };
    // Progress in the fifth pack, set beforehand. The expected 0 for that pack shows that old
    // progress is replaced and not added to.
    game.Save().AddCompletedLevel(pack(4), 3);
    Manager()._SetVarietyInPackSave();

    // Expected counts by pack order. The fourth depends on the pack: with 5 sub-packs it would be
    // 20 + 2 * 4 = 28.
    const int completed[] = {pack(0)->GetNbLevels(), 15, 55, 20 + 2 * (pack(3)->GetNbSubPacks() - 1), 0};
    for (int order = 0; order < std::ssize(completed); ++order)
        EXPECT_EQ(game.Save().GetPackSave(pack(order))->ComputeNbCompletedLevels(Pack::WHOLE_PACK), completed[order]);
    EXPECT_TRUE(game.Save().HasLevelSave(pack(1), 2));
    EXPECT_TRUE(game.Save().HasLevelSave(pack(1), 14));
}

/*
 * Plays levels by touch and button and checks how they are solved, saved, resumed, retried, shared
 * and left. Tests advance the time by hand, then read the state, the grid, the popups and the
 * recorded events. The Take calls also remove what they return, so a test first takes the records
 * it doesn't care about. Exact comparisons further on depend on that.
 */
#include "framework/core/knGame.h"
#include "framework/ui/knUI.h"
#include "game/menus/GMMainMenu.h"
#include "tests/game/play/PlayFixture.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

using namespace engine;
using testing::Contains;

namespace {

class GMGameTest : public PlayFixture {
protected:
    /// Opens the small level on a record of progress that `edit` has filled in.
    void Resume(const std::function<void(LevelSave&)>& edit) {
        game.StartAsReturningPlayer();
        // The record has to be changed before OpenLevel(), which builds the level's grid and
        // statistics from it.
        edit(*game.Save().GetLevelSave(GetPack("A"), SMALL_LEVEL));
        game.OpenLevel("A", SMALL_LEVEL);
        game.WaitUntilPlaying();
    }

    Screen MenuScreen() {
        game.FinishLoading();
        return GMMainMenu::Get ? GMMainMenu::Get->GetScreen() : Screen::None;
    }

    // The mercury of the solution alone, with the other cells unset. Automatic completion turns
    // those into x.
    const LevelState MERCURY_ONLY = DrawGrid({"####", "#..#", "....", ".#.."});
};

TEST_F(GMGameTest, AutomaticCompletionFinishesTheGridASecondAfterTheLastChange) {
    game.StartOnLevel("A", SMALL_LEVEL);
    game.Paint(MERCURY_ONLY);
    // 0.9 s is just short of the one-second delay; 0.2 s more makes 1.1 s and goes past it.
    game.AdvanceSeconds(0.9f);
    EXPECT_EQ(game.Play().GetState(), GameState::Playing);
    game.AdvanceSeconds(0.2f);
    EXPECT_EQ(game.Play().GetState(), GameState::Solved);
    EXPECT_EQ(Pictures(), (Rows{"####", "#xx#", "xxxx", "x#xx"}));
}

TEST_F(GMGameTest, WithoutAutomaticCompletionEveryCellHasToBeSet) {
    game.StartOnLevel("A", SMALL_LEVEL, [](SaveData& save) { save.rc_correct_with_mercury_only = false; });
    game.Paint(MERCURY_ONLY);
    game.AdvanceSeconds(3);
    EXPECT_EQ(game.Play().GetState(), GameState::Playing);
    // Once the empty cells are set too, the level is solved at once, with no delay.
    game.Paint(DrawGrid({"####", "#xx#", "xxxx", "x#xx"}));
    EXPECT_EQ(game.Play().GetState(), GameState::Solved);
}

TEST_F(GMGameTest, AStrokeUnderWayIsCancelledByTheWin) {
    game.StartOnLevel("A", SMALL_LEVEL);
    game.Paint(MERCURY_ONLY);
    const int finger = game->Press(game.CellCenter({0, 0}));
    game.Advance();
    // The stroke runs along the top row, which is already all mercury, and the finger is still
    // down when the delay ends. The row has to come out as it was.
    game->Move(finger, game.CellCenter({3, 0}));
    game.AdvanceSeconds(1.1f);
    EXPECT_EQ(game.Play().GetState(), GameState::Solved);
    EXPECT_EQ(Pictures(), (Rows{"####", "#xx#", "xxxx", "x#xx"}));
}

TEST_F(GMGameTest, AWinIsOnDiskAndReportedBeforeItsAnimationWhichATapCutsShort) {
    game.StartOnLevel("B", 0);
    EXPECT_EQ(game.Analytics().TakeProgression(), (Texts{"start:level:classic_B:1=0", "start:pack:classic_B:=0"}));
    // Clears the messages of the start, so that the single knGPG message below can only come from
    // the win.
    game.Shell().TakeMessages();
    game.Solve();
    EXPECT_EQ(game.Analytics().TakeProgression(), Texts{"complete:level:classic_B:1=0"});
    EXPECT_THAT(game.Shell().Take("knGPG"), testing::ElementsAre(Contains("7")));
    EXPECT_EQ(game.TakeSounds().back(), "eol");

    game.AdvanceSeconds(1);
    EXPECT_FALSE(game.IsPopupOpen("eol"));
    game.TapCell({0, 0});
    EXPECT_TRUE(game.IsPopupOpen("eol"));

    // What the game knows after a kill and a new start has to come from the disk. The completed
    // level is marked in the pack's record, and its own record is gone.
    game.Kill();
    game.Start();
    EXPECT_TRUE(game.Save().GetPackSave(GetPack("B"))->IsCompletedLevel(0));
    EXPECT_FALSE(game.Save().HasLevelSave(GetPack("B"), 0));
}

TEST_F(GMGameTest, TheBarsButtonsTouchNothingOnceTheLevelIsSolved) {
    game.StartAsReturningPlayer();
    for (const char* button : {"button_undo", "button_help"}) {
        SCOPED_TRACE(button);
        game.OpenLevel("A", SMALL_LEVEL);
        game.WaitUntilPlaying();
        game.Solve();
        const Rows solved = Grid();
        game.Tap(button);
        // The tap cuts the animation short like one on the grid: it brings the popup and does
        // nothing else.
        EXPECT_TRUE(game.IsPopupOpen("eol"));
        EXPECT_FALSE(game.IsPopupOpen("hint"));
        EXPECT_EQ(Grid(), solved);
        EXPECT_EQ(Pictures(), solved);
        EXPECT_EQ(game.Play().GetStats().undos, 0);
        EXPECT_EQ(game.Play().GetStats().hints, 0);
    }
}

TEST_F(GMGameTest, TheSubMenuAndItsRetryQuestionCloseWhenTheAutomaticCompletionSolvesTheLevel) {
    game.StartOnLevel("A", SMALL_LEVEL);
    // Gives the bookmark a grid that differs from the solution, so that loading it later on would
    // show.
    game.TapCell({0, 0});
    Choose("save_level_state");
    game.Paint(MERCURY_ONLY);
    game.Tap("button_submenu");
    game.AdvanceSeconds(0.5f);
    game.Tap("submenu:retry");
    ASSERT_TRUE(game.IsPopupOpen("retry"));
    // This makes 0.5 + 0.6 = 1.1 s since the painting, so the completion falls due while the
    // question is open.
    game.AdvanceSeconds(0.6f);
    ASSERT_EQ(game.Play().GetState(), GameState::Solved);
    Settle();
    EXPECT_FALSE(game.Play().GetInGameMenu().IsSubMenuOpen());
    EXPECT_FALSE(game.IsShown("submenu:retry"));
    EXPECT_FALSE(game.IsShown("black_bg"));
    EXPECT_FALSE(game.IsPopupOpen("retry"));

    // Opened again by the back key, it can no longer take the solved grid away. It opens in half a second, well within
    // the success animation, whose length depends on the order in which its cells pulse and is never under 2.1 s.
    game.PressBack();
    game.AdvanceSeconds(0.5f);
    ASSERT_EQ(game.Play().GetState(), GameState::Solved);
    game.Tap("submenu:load_level_state");
    game.Advance();
    EXPECT_EQ(Grid(), (Rows{"####", "#xx#", "xxxx", "x#xx"}));
    // A retry that comes in after the win counts as handled, yet it brings the end popup and not
    // the question.
    EXPECT_TRUE(game.Play().UICallback("submenu:retry"));
    game.Advance();
    EXPECT_FALSE(game.IsPopupOpen("retry"));
    EXPECT_TRUE(game.IsPopupOpen("eol"));
}

TEST_F(GMGameTest, TheLastLevelCompletesItsPackOnceAndLeadsToThePacks) {
    constexpr int LAST = 99;
    game.StartAsReturningPlayer(LAST);
    // The second round replays a completed level: it sends no second pack event, and the count
    // stays at 100.
    for (const int packEvents : {1, 0}) {
        game.OpenLevel("A", LAST);
        game.WaitUntilPlaying();
        game.FinishLevel();
        EXPECT_EQ(std::ranges::count(game.Analytics().TakeProgression(), "complete:pack:classic_A:=0"), packEvents);
        EXPECT_EQ(game.Save().GetNbCompletedLevels(), LAST + 1);
        game.Tap("eol:next");
        EXPECT_EQ(MenuScreen(), Screen::PackSelection);
    }
}

TEST_F(GMGameTest, ABookmarkComesBackAndEndsTheUndoHistory) {
    game.StartOnLevel("A", SMALL_LEVEL);
    Choose("load_level_state");
    EXPECT_TRUE(game.Play().GetInGameMenu().IsSubMenuOpen()) << "there is nothing to restore";
    game.PressBack();

    game.DragCells({0, 0}, {3, 0});
    Choose("save_level_state");
    game.DragCells({0, 0}, {0, 3});
    Choose("load_level_state");
    EXPECT_EQ(Pictures(), (Rows{"####", "....", "....", "...."}));
    // Loading has dropped the column painted after the bookmark, and undo can't bring it back.
    game.Tap("button_undo");
    EXPECT_EQ(Grid(), (Rows{"####", "....", "....", "...."}));
    // Two loads were chosen but one is reported: the first had no bookmark to restore.
    EXPECT_EQ(game.Analytics().TakeEvents("ui:"), (Texts{"ui:save_level_state", "ui:load_level_state", "ui:undo"}));
}

TEST_F(GMGameTest, ARetryAsksAndThenClearsEverything) {
    game.StartOnLevel("A", SMALL_LEVEL);
    game.DragCells({0, 0}, {3, 0});
    Choose("save_level_state");
    // Zooms in so that the return to the fit scale after the retry can be seen.
    game->Pinch(game.CellCenter({1, 1}), 50, 200);
    game.Analytics().TakeEvents();
    game.Analytics().TakeProgression();

    Choose("retry");
    game.AnswerPopup("retry", NO);
    EXPECT_EQ(Grid()[0], "####");
    // After a no the sub-menu is still open, so its button can be tapped directly.
    game.Tap("submenu:retry");
    game.AnswerPopup("retry", YES);
    EXPECT_EQ(game.Analytics().TakeEvents(), (Texts{"ui:retry_ask", "ui:retry_no", "ui:retry_ask", "ui:retry_yes"}));
    EXPECT_EQ(game.Analytics().TakeProgression(), Texts{"fail:level:classic_A:4=0"});
    EXPECT_EQ(game.Play().GetState(), GameState::StartAnimation);
    EXPECT_EQ(game.Play().GetStats().time, 0);
    EXPECT_EQ(BoardScale(), Board().GetFitScale());

    game.WaitUntilPlaying();
    game.Tap("button_undo");
    // The retry has cleared the bookmark as well as the history, so neither undo nor loading
    // brings anything back.
    Choose("load_level_state");
    EXPECT_EQ(Grid(), BLANK);
    EXPECT_EQ(Pictures(), BLANK);
}

TEST_F(GMGameTest, TheBackKeyWorksTheSubMenuAndLeavesOnlyAtTheEnd) {
    game.StartOnLevel("A", 6);
    const InGameMenu& menu = game.Play().GetInGameMenu();
    game.PressBack();
    EXPECT_TRUE(menu.IsSubMenuOpen());
    game.PressBack();
    EXPECT_FALSE(menu.IsSubMenuOpen());

    game.Tap("button_help");
    // With the hint open, the back key mustn't open the sub-menu behind it.
    game.PressBack();
    EXPECT_FALSE(menu.IsSubMenuOpen());
    game.AnswerPopup("hint");

    game.FinishLevel();
    game.PressBack();
    EXPECT_EQ(MenuScreen(), Screen::LevelSelection);
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
}

TEST_F(GMGameTest, AnInstantAppAsksToQuitOnTheBackKey) {
    game.switches = "-instant";
    game.StartOnLevel("A", 6);
    game.PressBack();
    EXPECT_TRUE(game.IsPopupOpen(knUI::QUIT_POPUP_NAME));
}

TEST_F(GMGameTest, ASavedGridOfAnotherSizeIsIgnoredButNotItsStatistics) {
    Resume([](LevelSave& progress) {
        // A 2 by 2 grid can't be laid on a 4 by 4 level, so the board starts blank, while the
        // statistics of the same record are kept.
        progress.state = progress.custom_state = DrawGrid({"##", "##"});
        progress.stats.hints = 7;
    });
    EXPECT_EQ(Grid(), BLANK);
    EXPECT_EQ(game.Play().GetStats().hints, 7);
}

TEST_F(GMGameTest, ABookmarkOfAnotherSizeAndImpossibleCellsAreIgnored) {
    Resume([](LevelSave& progress) {
        progress.state = DrawGrid({"#x..", "....", "....", "...."});
        // Neither 3 nor -1 is a valid CellState. Such cells come back unset, while the good ones
        // beside them are kept.
        progress.state.At({2, 0}) = static_cast<CellState>(3);
        progress.state.At({3, 0}) = static_cast<CellState>(-1);
        progress.custom_state = DrawGrid({"##", "##"});
    });
    Choose("load_level_state");
    EXPECT_EQ(Grid(), (Rows{"#x..", "....", "....", "...."}));
    EXPECT_EQ(Pictures(), Grid());
}

TEST_F(GMGameTest, ALevelThatDoesNotExistIsReported) {
    game.StartAsReturningPlayer();
    // The pack has levels 0 to 99, so these lie just outside at either end. Each error has to be
    // taken in its own round, or the next comparison would find two.
    for (const int level : {100, -1}) {
        game.OpenLevel("B", level);
        EXPECT_EQ(game.Log().TakeErrors(), Texts{knFormat("Invalid level id %d for pack B", level)});
        EXPECT_EQ(GMGame::_s_level_id, 0);
    }
    game.OpenLevel("nowhere", 0);
    EXPECT_THAT(game.Log().TakeErrors(), Contains("pack not found (_LoadLevel)"));
    EXPECT_EQ(MenuScreen(), Screen::Home);
}

TEST_F(GMGameTest, SharingSendsTheGamesLinkWithAPictureAndPutsThePopupBack) {
    const TempFolder cache;
    game.StartOnLevel("A", 6);
    // Has to come before the share, which writes its picture to this folder.
    knGame::_cache_dir.Set(cache.Path());
    game.FinishLevel();
    EXPECT_TRUE(knUI::UICallback("share", knUIType::Silent));
    // Two frames have to be enough for the picture to be written and sent and for the popup to be
    // back.
    game.Advance(2);
    const std::string picture = cache.Path() + "image.jpg";
    EXPECT_THAT(game.Shell().Take("share"),
                testing::ElementsAre(testing::ElementsAre(testing::HasSubstr("Brox. http"), picture)));
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_TRUE(game.IsShown("eol:next"));
}

} // namespace

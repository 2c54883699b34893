/*
 * Checks the hint popup and the squares that it marks, both when the button asks for it and when
 * it comes by itself after a wait. The constructor starts the small level, so each test begins on
 * a blank grid, brings it into some state and looks at the popup before AnswerPopup() closes it.
 * The marks outlast the popup and go with the next change or a second press.
 */
#include "framework/core/knGenerics.h"
#include "tests/game/play/PlayFixture.h"

namespace {

class HintTest : public PlayFixture {
protected:
    HintTest() { game.StartOnLevel("A", SMALL_LEVEL); }

    static std::string About(const char* line, const std::string& text) {
        return knGenerics::Replace(text, "<RC>", Text(line));
    }
    static std::string AfterBulbRule(const char* id) { return Text("tutofillfrombase") + " " + Text(id); }
};

TEST_F(HintTest, PointsOutThePlainestErrorOrElseTheNextStep) {
    // Errors go before next steps, and a broken line or tube before a cell that merely differs
    // from the solution. In the second grid column 2 has 2 for its 1 and row 2 has 1 for its 0,
    // and the column is named. In the third, mercury beyond an empty bulb wins over the wrong
    // mercury at (2, 1). The last two hold no error: a full piece asks for its bulb, an empty one
    // for the end beyond it.
    const struct {
        std::vector<std::string_view> grid;
        std::string text;
        Rows highlights;
    } cases[] = {
        {{"....", "....", "#...", "...."}, About("hint_row", Text("hint_rcerror")), {"....", "....", "tttt", "...."}},
        {{"....", "..#.", "..#.", "...."}, About("hint_column", Text("hint_rcerror")), Rows(4, "..t.")},
        {{"x#..", "..#.", "....", "...."}, AfterBulbRule("hint_glazikincorrect"), {"tt..", "....", "....", "...."}},
        {{"....", "x.#.", "....", "...."}, Text("hint_cellerror"), {"....", "b.b.", "....", "...."}},
        {{".#..", "....", "....", "...."}, AfterBulbRule("hint_fillbase"), {"tt..", "....", "....", "...."}},
        {{"....", "....", "x...", "...."}, AfterBulbRule("hint_emptyend"), {"....", "t...", "t...", "t..."}},
    };
    for (const auto& [grid, text, highlights] : cases) {
        SCOPED_TRACE(text);
        game.Paint(DrawGrid(grid));
        EXPECT_EQ(Highlights(), BLANK) << "a change ends the hint before";
        game.Tap("button_help");
        EXPECT_EQ(game.PopupText("hint"), text);
        game.AnswerPopup("hint");
        EXPECT_EQ(Highlights(), highlights);
    }
}

TEST_F(HintTest, ASecondPressTakesTheHintAwayAndIsNotCounted) {
    game.TakeSounds();
    game.Tap("button_help");
    EXPECT_THAT(game.TakeSounds(), testing::Contains("hint"));
    Settle();
    game.TapCell({0, 3});
    EXPECT_FALSE(game.IsPopupOpen("hint"));
    EXPECT_EQ(Grid(), BLANK) << "the tap that closes the popup paints nothing";
    EXPECT_NE(Highlights(), BLANK);

    Settle();
    // Drains the sounds so far, as the second press must add btn_normal and nothing else.
    game.TakeSounds();
    game.Tap("button_help");
    EXPECT_EQ(game.TakeSounds(), Texts{"btn_normal"});
    EXPECT_EQ(Highlights(), BLANK);
    EXPECT_EQ(game.Play().GetStats().hints, 1);
}

TEST_F(HintTest, ARetryForgetsTheStepsOfTheOldGrid) {
    game.Tap("button_help");
    const std::string forBlankGrid = game.PopupText("hint");
    game.AnswerPopup("hint");
    // This change ends the first hint, so the next press asks for a new one instead of taking the
    // old one away.
    game.TapCell({1, 0});
    game.Tap("button_help");
    ASSERT_NE(game.PopupText("hint"), forBlankGrid);
    game.AnswerPopup("hint");

    Choose("retry");
    game.AnswerPopup("retry", YES);
    game.WaitUntilPlaying();
    EXPECT_EQ(Highlights(), BLANK);
    game.Tap("button_help");
    EXPECT_EQ(game.PopupText("hint"), forBlankGrid);
}

TEST_F(HintTest, GoesWithTheLevelThatTheAutomaticCompletionFinishes) {
    // The mercury of the solution is complete and the other cells are unset, so the automatic
    // completion can finish the level while the popup is open.
    game.Paint(DrawGrid({"####", "#..#", "....", ".#.."}));
    game.Tap("button_help");
    ASSERT_TRUE(game.IsPopupOpen("hint"));
    ASSERT_TRUE(game->AdvanceUntil([&] { return game.Play().GetState() == GameState::Solved; }));
    game.AdvanceSeconds(4);
    EXPECT_TRUE(game.IsPopupOpen("eol"));
    EXPECT_FALSE(game.IsPopupOpen("hint"));
    game.Tap("eol:next");
    game.WaitUntilPlaying();
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
}

TEST_F(HintTest, ComesByItselfWhenAGridThatLooksFinishedIsWrong) {
    // The eight numbers are met, yet (0, 3) is full while its bulb at (0, 1) is not.
    game.Paint(DrawGrid({"####", ".#.#", "....", "#..."}));
    game.AdvanceSeconds(1.3f);
    // Row 2 asks for 0, so this tap empties its unset cells, which is a change. The hint is then
    // due later than 1.3 s after it, but within about 1.6 s.
    game.TapNumber(LineKind::Row, 2);
    game.AdvanceSeconds(1.3f);
    EXPECT_FALSE(game.IsPopupOpen("hint")) << "a change starts the wait anew";
    game.AdvanceSeconds(0.3f);
    EXPECT_EQ(game.PopupText("hint"), AfterBulbRule("hint_glazikincorrect"));
    EXPECT_EQ(game.Play().GetStats().hints, 0);

    game.AnswerPopup("hint");
    game.AdvanceSeconds(3);
    EXPECT_FALSE(game.IsPopupOpen("hint"));
}

TEST_F(HintTest, ComingByItselfWaitsForThePlayersPopupsToClose) {
    game.Paint(DrawGrid({"####", ".#.#", "....", "#..."}));
    Choose("retry");
    game.AdvanceSeconds(2);
    EXPECT_FALSE(game.IsPopupOpen("hint"));
    game.AnswerPopup("retry", NO);
    game.PressBack();
    Settle();
    EXPECT_FALSE(game.Play().GetInGameMenu().IsSubMenuOpen());
    EXPECT_EQ(game.PopupText("hint"), AfterBulbRule("hint_glazikincorrect"));
    game.AnswerPopup("hint");
    // Adds (3, 3) to the painted (0, 3), which shows that the board takes taps again.
    game.TapCell({3, 3});
    EXPECT_EQ(Grid()[3], "#..#");
}

TEST_F(HintTest, DoesNotComeByItselfForAnErrorThatANumberShows) {
    // Row 1 has 4 for its 2, so its number already shows the error, although the grid is full.
    game.Paint(DrawGrid({"####", "####", "xxxx", "x#xx"}));
    game.AdvanceSeconds(3);
    EXPECT_FALSE(game.IsPopupOpen("hint"));
}

TEST_F(HintTest, WithoutAutomaticCompletionComesOnlyForAFullGrid) {
    game.Save().rc_correct_with_mercury_only = false;
    game.Paint(DrawGrid({"####", ".#.#", "....", "#..."}));
    game.AdvanceSeconds(3);
    EXPECT_FALSE(game.IsPopupOpen("hint"));
    // The same mercury as before, with the rest now marked empty.
    game.Paint(DrawGrid({"####", "x#x#", "xxxx", "#xxx"}));
    game.AdvanceSeconds(2);
    EXPECT_TRUE(game.IsPopupOpen("hint"));
}

} // namespace

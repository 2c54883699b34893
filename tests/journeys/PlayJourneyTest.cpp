/*
 * Plays whole sessions through taps, drags and popup answers, then checks what the board, the save
 * and the analytics show for them: the tutorial, a large level solved by hints alone, and a level
 * left and taken up again. Boards are read back as rows of text, one character a cell. Both tests
 * about leaving run PlayALittle, go out in their own way and finish in ExpectThatPlayIsBack, so
 * the moves in the one method and the values in the other have to change together.
 */
#include "game/menus/GMMainMenu.h"
#include "tests/game/play/PlayFixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class PlayJourneyTest : public PlayFixture {
protected:
    void GoOnToTheNextLevel() {
        game.FinishLevel();
        game.Tap("eol:next");
        game.WaitUntilPlaying();
    }

    /// What the open hint tells the player to do with the blinking cells.
    CellState ReadHint() {
        // Any text without the empty icon counts as Mercury, so the answer means something only
        // while a hint about one of the two states is open.
        return game.PopupText("hint").find(knLoc::Get->ParseLoc("<iconempty>")) != std::string::npos
                   ? CellState::Empty
                   : CellState::Mercury;
    }

    LevelState WithBlinkingGlaziksSetTo(CellState state) {
        // A copy, so the board itself stays untouched until the caller paints the goal. Cells that
        // do not blink keep their present state.
        LevelState goal = game.Play().GetLevelState();
        for (int y = 0; y < goal.GetHeight(); ++y) {
            for (int x = 0; x < goal.GetWidth(); ++x) {
                if (game.Play().GetHighlighter().IsHighlighted(Board().GetGlazikSprites().GetSprite({x, y})))
                    goal.At({x, y}) = state;
            }
        }
        return goal;
    }

    // Leaves row 0 as "#x#.." and {4, 4} filled: the drag fills three cells, the tap on {1, 0}
    // turns the middle one into a cross, and the undo takes back the tap on {3, 3}. The level
    // state is stored right after the drag, so it holds "###..".
    void PlayALittle() {
        game.StartOnLevel("B", 2);
        game.DragCells({0, 0}, {2, 0});
        Choose("save_level_state");
        game.TapCell({1, 0});
        game.TapCell({4, 4});
        game.TapCell({3, 3});
        game.Tap("button_undo");
        game.Tap("button_help");
        game.AnswerPopup("hint");
        game.AdvanceSeconds(20);
    }

    void ExpectThatPlayIsBack() {
        game.Start();
        EXPECT_EQ(game.Save().latest_level_pack_id, "B");
        game.OpenLevel("B", game.Save().latest_level_level_id);
        // Taking up a level again must not be reported as another start.
        EXPECT_THAT(game.Analytics().TakeProgression(), testing::IsEmpty());
        EXPECT_EQ(Pictures(), (Rows{"#x#..", ".....", ".....", ".....", "....#"}));
        EXPECT_EQ(Grid(), Pictures());
        EXPECT_EQ(game.Play().GetStats().undos, 1);
        EXPECT_EQ(game.Play().GetStats().hints, 1);
        // The 20 seconds waited in PlayALittle, and about 4 for its moves and popup.
        EXPECT_NEAR(game.Play().GetStats().time, 24, 2);

        game.WaitUntilPlaying();
        Choose("load_level_state");
        EXPECT_EQ(Grid(), (Rows{"###..", ".....", ".....", ".....", "....."}));
    }
};

TEST_F(PlayJourneyTest, ANewPlayerGoesThroughTheTutorial) {
    game.Start();
    game.WaitUntilPlaying();
    EXPECT_EQ(game.Analytics().TakeProgression(), (Texts{"start:level:classic_A:1=0", "start:pack:classic_A:=0"}));
    EXPECT_EQ(game.Analytics().TakeEvents("tuto"), (Texts{knAnalytics::EventTutorialBegin, "tutostart_infos:0"}));
    EXPECT_FALSE(game.IsShown("button_help"));

    // Only {3, 1} is wrong here: {2, 1} stays filled after the popup, while the other cell is
    // cleared.
    game.DragCells({2, 1}, {3, 1});
    game.Advance();
    EXPECT_EQ(game.PopupText("tutorial:wrong_cell"), Text("tutomistap"));
    game.AnswerPopup("tutorial:wrong_cell");
    EXPECT_EQ(Pictures(), (Rows{"....", "..#.", "....", "...."}));
    EXPECT_EQ(Highlights(), (Rows{"....", "bbb.", "....", "...."}));
    GoOnToTheNextLevel();

    EXPECT_EQ(Highlights(), BLANK);
    game.TapCell({3, 0});
    game.Advance();
    EXPECT_THAT(game.PopupText("tutorial:wrong_cell"), HasSubstr(Text("tutofillcorrectly")));
    game.AnswerPopup("tutorial:wrong_cell");
    EXPECT_EQ(Grid(), BLANK);
    GoOnToTheNextLevel();

    EXPECT_TRUE(game.IsShown("button_help"));
    game.TapCell({3, 0});
    Settle();
    EXPECT_EQ(Grid()[0], "...#") << "from here on a mistake is the player's own";
    GoOnToTheNextLevel();
    EXPECT_THAT(game.Analytics().TakeEvents("tuto"), testing::IsEmpty());
    GoOnToTheNextLevel();
    // Nothing is reported after the third level; completion comes with the fourth.
    EXPECT_EQ(game.Analytics().TakeEvents("tuto"), Texts{knAnalytics::EventTutorialComplete});

    game.AdvanceSeconds(3);
    EXPECT_EQ(GMGame::_s_level_id, 4);
    EXPECT_FALSE(game.Find("tuto text"));
    EXPECT_TRUE(game.IsShown("size label"));
    EXPECT_EQ(game.Save().GetNbCompletedLevels(), 4);
}

TEST_F(PlayJourneyTest, ALargeHardLevelIsSolvedByFollowingTheHints) {
    game.StartOnLevel(LARGE_PACK, LARGE_LEVEL);
    int hints = 0;
    while (!game.Play().GetLevel()->IsCorrect(game.Play().GetLevelState())) {
        game.Tap("button_help");
        ++hints;
        ASSERT_EQ(game.Play().GetHint().GetState(), Hint::State::SolverStep) << game.PopupText("hint");
        EXPECT_THAT(game.PopupText("hint"), Not(testing::ContainsRegex("<RC>|<rcnb>")));
        const LevelState goal = WithBlinkingGlaziksSetTo(ReadHint());
        // A hint that asks for nothing new would otherwise keep this loop going for ever.
        ASSERT_NE(goal, game.Play().GetLevelState());
        game.AnswerPopup("hint");
        ASSERT_NO_FATAL_FAILURE(game.Paint(goal));
    }
    game.AdvanceSeconds(4);
    EXPECT_TRUE(game.IsPopupOpen("eol"));
    EXPECT_EQ(game.Play().GetStats().hints, hints);
    EXPECT_TRUE(game.Save().played_hard);
}

TEST_F(PlayJourneyTest, ALevelLeftByTheMenuComesBackAsItWas) {
    PlayALittle();
    Choose("back_to_menu");
    game.FinishLoading();
    ASSERT_TRUE(GMMainMenu::Get);
    EXPECT_EQ(GMMainMenu::Get->GetScreen(), Screen::LevelSelection);
    game.Kill();
    ExpectThatPlayIsBack();
}

TEST_F(PlayJourneyTest, ALevelLeftByClosingTheWindowComesBackAsItWas) {
    PlayALittle();
    game.Stop();
    game.Start();
    // Closing it again before play has resumed loses nothing either.
    game.OpenLevel("B", 2);
    game.Stop();
    ExpectThatPlayIsBack();
}

} // namespace

/*
 * Checks how touches on the board and its numbers change the grid, and what undo takes back.
 * PressCell(), MoveTo() and Lift() split a drag into steps and let frames pass after each, so that
 * the game handles one before the next. Grid() reads the state and Pictures() what is drawn:
 * during a drag the pictures run ahead, and the state follows when the drag is committed.
 */
#include "framework/ui/knLabel.h"
#include "tests/game/play/PlayFixture.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class InputTest : public PlayFixture {
protected:
    InputTest() { game.StartOnLevel("A", SMALL_LEVEL); }

    int PressCell(Coords cell) {
        const int finger = game->Press(game.CellCenter(cell));
        game.Advance();
        return finger;
    }

    void MoveTo(int finger, Coords cell) {
        game->Move(finger, game.CellCenter(cell));
        game.Advance();
    }

    void Lift(int finger) {
        game->Release(finger);
        game.Advance(2);
    }
};

TEST_F(InputTest, TapsCycleACell) {
    game.TakeSounds();
    for (const char* row : {".#..", ".x..", "...."}) {
        game.TapCell({1, 0});
        EXPECT_EQ(Grid()[0], row);
        EXPECT_EQ(Pictures(), Grid());
        EXPECT_EQ(game.TakeSounds(), Texts{"glazik_switch"});
    }
}

TEST_F(InputTest, ADragPaintsTheNextStateOfItsFirstCellAlongTheAxisItTravelsMost) {
    // Travels 2 across and 1 down, so row 0 is painted. The next drag starts on a full cell and
    // therefore paints empty; with 1 across and 3 down, it runs along column 2.
    game.DragCells({0, 0}, {2, 1});
    EXPECT_EQ(Grid(), (Rows{"###.", "....", "....", "...."}));
    game.DragCells({2, 0}, {3, 3});
    EXPECT_EQ(Grid(), (Rows{"##x.", "..x.", "..x.", "..x."}));
    // Far off the board, the line keeps the last cell that it reached.
    game.DragCells({1, 2}, {5, 2});
    EXPECT_EQ(Grid(), (Rows{"##x.", "..x.", ".###", "..x."}));
    EXPECT_EQ(Pictures(), Grid());
}

TEST_F(InputTest, DraggingBackRestoresCellsAndTheBubbleCountsTheRest) {
    game.Paint(DrawGrid({"...x", "....", "....", "...."}));
    const int finger = PressCell({0, 0});
    Settle();
    EXPECT_FALSE(game.IsShown("multi_glazik_bg"));

    const auto count = [&] {
        return dynamic_cast<knLabel&>(*game.Find("multi_glazik_bg")->getChildren()[0]).getString();
    };
    // The pictures show four full cells at once, while the grid keeps its old state until the
    // lift.
    MoveTo(finger, {3, 0});
    EXPECT_EQ(Pictures()[0], "####");
    EXPECT_EQ(Grid()[0], "...x");
    EXPECT_TRUE(game.IsShown("multi_glazik_bg"));
    EXPECT_EQ(count(), "4");

    // Drops (2, 0) and (3, 0), which return to what they were before, unset and empty.
    MoveTo(finger, {1, 0});
    EXPECT_EQ(Pictures()[0], "##.x");
    EXPECT_EQ(count(), "2");

    Lift(finger);
    EXPECT_EQ(Grid()[0], "##.x");
    Settle();
    EXPECT_FALSE(game.IsShown("multi_glazik_bg"));
}

TEST_F(InputTest, ASecondFingerCancelsTheDrag) {
    game.TapCell({3, 3});
    const int first = PressCell({0, 0});
    MoveTo(first, {2, 0});
    // Cancels the drag; what the first finger does from here on paints nothing, and neither does
    // the lift of the second.
    const int second = PressCell({1, 2});
    Lift(second);
    MoveTo(first, {3, 0});
    Lift(first);
    EXPECT_EQ(Grid(), (Rows{"....", "....", "....", "...#"}));
    EXPECT_EQ(Pictures(), Grid());

    // Takes back the tap at (3, 3), so the cancelled drag has left no step of its own.
    game.Tap("button_undo");
    EXPECT_EQ(Grid(), BLANK);
}

TEST_F(InputTest, TheSubMenuCommitsADragAndThenShieldsTheBoard) {
    const int finger = PressCell({0, 0});
    MoveTo(finger, {1, 0});
    // Back opens the sub-menu, which commits the two cells reached so far; the move after it adds
    // none.
    game.PressBack();
    MoveTo(finger, {3, 0});
    Lift(finger);
    Settle();
    game.TapCell({3, 3});
    EXPECT_EQ(Grid(), (Rows{"##..", "....", "....", "...."}));
}

TEST_F(InputTest, ANumberEmptiesTheRestOfItsLineOnlyWhenThatIsComplete) {
    game.TapCell({2, 0});
    game.TakeSounds();
    // Row 0 has 1 of its 4 and column 1 has 0 of its 2, so these two taps do nothing. Column 2 has
    // its 1, and row 2 asks for 0, which a row without mercury meets.
    game.TapNumber(LineKind::Row, 0);
    game.TapNumber(LineKind::Column, 1);
    EXPECT_EQ(Grid(), (Rows{"..#.", "....", "....", "...."}));

    game.TapNumber(LineKind::Column, 2);
    game.TapNumber(LineKind::Row, 2);
    EXPECT_EQ(Grid(), (Rows{"..#.", "..x.", "xxxx", "..x."}));
    EXPECT_EQ(Pictures(), Grid());
    EXPECT_THAT(game.TakeSounds(), IsEmpty());

    // Returns the three cells that the row's tap changed; (2, 2) had been emptied by the column
    // before.
    game.Tap("button_undo");
    EXPECT_EQ(Grid(), (Rows{"..#.", "..x.", "..x.", "..x."}));

    game.Save().rc_correct_with_mercury_only = false;
    game.TapNumber(LineKind::Row, 2);
    EXPECT_EQ(Grid()[2], "..x.");
}

TEST_F(InputTest, LeftHandedRowNumbersStandAndAreTappedOnTheRight) {
    game.Save().left_handed = true;
    game.OpenLevel("A", SMALL_LEVEL);
    game.WaitUntilPlaying();
    EXPECT_GT(TestEngine::CenterOf(*Board().GetGrid().GetNumbers().back().GetNode()).x, game.CellCenter({3, 3}).x);

    // Cells -1 and 4 lie just outside the four columns, to the left and to the right.
    game.TapCell({-1, 2});
    EXPECT_EQ(Grid(), BLANK);
    game.TapCell({4, 2});
    EXPECT_EQ(Grid()[2], "xxxx");
}

TEST_F(InputTest, UndoTakesBackOneDragAtATimeAndCountsOnlyThose) {
    game.TapCell({1, 0});
    game.DragCells({0, 0}, {3, 0});
    game.TakeSounds();
    game.Analytics().TakeEvents();

    // The third press finds nothing to take back: it is reported to analytics, but makes no sound
    // and is not counted.
    for (const char* row : {".#..", "....", "...."}) {
        game.Tap("button_undo");
        EXPECT_EQ(Grid()[0], row);
        EXPECT_EQ(Pictures(), Grid());
    }
    EXPECT_EQ(game.Play().GetStats().undos, 2);
    EXPECT_EQ(game.TakeSounds(), Texts(2, "btn_normal"));
    EXPECT_EQ(game.Analytics().TakeEvents(), Texts(3, "ui:undo"));
}

TEST(UndoTest, ForgetsTheOldestGroupsBeyond150) {
    constexpr int NB_MOVES = 152;
    LevelState grid(NB_MOVES, 1);
    Undo undo;
    // Each pass makes a group of one cell, recorded with the state that it had before.
    for (int x = 0; x < NB_MOVES; ++x) {
        grid.At({x, 0}) = CellState::Mercury;
        undo.AddMove({x, 0}, CellState::Unset);
        undo.AddMoves({});
    }
    while (undo.Clicked(grid, nullptr)) {
    }
    // 152 groups less the 150 that are kept leave the two oldest cells full.
    EXPECT_EQ(grid.GetCellsPerType(0, LineKind::Row).mercury, (std::vector<Coords>{{0, 0}, {1, 0}}));
}

TEST_F(InputTest, AFingerThatCameDownDuringTheStartAnimationLeavesAResumedLevelAlone) {
    game.DragCells({0, 0}, {2, 0});
    game.Restart();
    game.OpenLevel("A", SMALL_LEVEL);
    game.AdvanceSeconds(0.5f);
    // Lands before play begins, so its later move and lift must not paint.
    const int finger = PressCell({0, 3});
    game.WaitUntilPlaying();
    MoveTo(finger, {2, 3});
    Lift(finger);
    EXPECT_EQ(Grid(), (Rows{"###.", "....", "....", "...."}));
    EXPECT_EQ(Pictures(), Grid());
}

TEST_F(InputTest, AFingerThatLiftsAsTheNextComesDownIsNoSecondFinger) {
    // Two thumbs taking turns: the one lifts in the frame in which the other lands.
    const int first = PressCell({0, 0});
    MoveTo(first, {2, 0});
    game->Release(first);
    // No frame passes between the release and this press, so the game meets both in the same one.
    const int second = game->Press(game.CellCenter({3, 3}));
    game.Advance();
    Lift(second);
    EXPECT_EQ(Grid(), (Rows{"###.", "....", "....", "...#"}));

    // And a number touched as a tap lifts is heard too.
    const int tap = PressCell({0, 1});
    game->Release(tap);
    // Here x = -1 is the number of row 3, which asks for 1 and has it at (3, 3), so the tap
    // empties the rest.
    const int onNumber = game->Press(game.CellCenter({-1, 3}));
    game.Advance();
    Lift(onNumber);
    EXPECT_EQ(Grid(), (Rows{"###.", "#...", "....", "xxx#"}));
    EXPECT_EQ(Pictures(), Grid());
}

} // namespace

/*
 * Checks how the board is placed, zoomed, panned and animated on the screen. Tests send touches to
 * a running game, then compare the world box and the scale of the board, usually to within a
 * pixel. A board left in a bad place slides back by itself, so a check before Settle() sees where
 * the fingers left it and one after Settle() sees where it comes to rest.
 */
#include "engine/render/Renderer.h"
#include "tests/game/play/PlayFixture.h"

using namespace engine;

namespace {

constexpr float PIXEL = 1;

class FullGridTest : public PlayFixture {
protected:
    Rect Box() { return Board().ComputeWorldBoundingBox(); }
    float CellSide() { return Board().GetGrid().GetCellSize().width * BoardScale(); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

TEST_F(FullGridTest, FitsCentredBelowTheBarOnEveryScreen) {
    game.StartOnLevel("A", 6);
    for (const auto& [pack, level] : {std::pair{"A", 6}, {LARGE_PACK, LARGE_LEVEL}}) {
        game.OpenLevel(pack, level);
        for (const Size screen : {Size{1080, 1920}, {1280, 720}, {540, 720}, {700, 690}, {500, 720}}) {
            SCOPED_TRACE(knFormat("%s on %gx%g", pack, screen.width, screen.height));
            game.Resize(screen);
            Settle();
            const Rect area = game.Play().GetGridLayout();
            EXPECT_LT(Distance(Box().center(), area.center()), PIXEL);
            EXPECT_LT(Box().size.width, area.size.width + PIXEL);
            EXPECT_LT(Box().size.height, area.size.height + PIXEL);
            // A grid of few cells mustn't be blown up: in an area 480 wide and 600 high, a cell
            // stays under 480 / 6 = 80, plus the tolerance.
            EXPECT_LT(CellSide(), std::min(area.size.width, area.size.height) / 6 + PIXEL);
            EXPECT_LT(Box().maxY(), game.Play().GetInGameMenu().GetBoardArea().maxY());
        }
    }
}

TEST_F(FullGridTest, APinchZoomsAboutItsCentreUpToFourCellsAcrossAndPaintsNothing) {
    game.StartOnLevel(LARGE_PACK, LARGE_LEVEL);
    const Coords cell{6, 8};
    const Vec2 center = game.CellCenter(cell);
    game->Pinch(center, 100, 220);
    // The fingers spread by 220 / 100 = 2.2, and a zoom from 1.75 to 2.25 passes.
    EXPECT_NEAR(BoardScale() / Board().GetFitScale(), 2, 0.25);
    EXPECT_LT(Distance(game.CellCenter(cell), center), PIXEL);

    game->Pinch(center, 20, 300);
    // Spreading 15 times as wide runs into the limit, where four cells fill the width.
    EXPECT_NEAR(CellSide(), game.Play().GetGridLayout().size.width / 4, PIXEL);
    EXPECT_FALSE(game.Play().GetLevelState().HasAtLeastOneCellSet());

    // One cell to the right of (6, 8), which still lies at `center`, is (7, 8). A plain tap paints
    // again after the pinches.
    game->Tap(center + Vec2{CellSide(), 0});
    EXPECT_EQ(game.Play().GetLevelState().At({7, 8}), CellState::Mercury);
}

TEST_F(FullGridTest, SlidesBackFromWhereverItIsLeftBadly) {
    game.StartOnLevel(LARGE_PACK, LARGE_LEVEL);
    const Rect home = Box();
    game->Pinch(home.center(), 200, 80, {60, 0});
    EXPECT_LT(BoardScale(), Board().GetFitScale());
    Settle();
    EXPECT_FLOAT_EQ(BoardScale(), Board().GetFitScale());
    EXPECT_LT(Distance(Box().origin, home.origin), PIXEL);

    // Overhanging on all sides, it stays where it is panned.
    game->Pinch(home.center(), 60, 200);
    const float zoomed = BoardScale();
    const Vec2 before = Box().origin;
    // The fingers keep their distance of 100, so this only pans. At least 80 of the 100 they
    // travel must reach the board.
    game->Pinch(home.center(), 100, 100, {100, 0});
    Settle();
    EXPECT_FLOAT_EQ(BoardScale(), zoomed);
    EXPECT_NEAR(Box().minX() - before.x, 90, 10);

    game->Pinch({60, 300}, 100, 100, {400, 0});
    EXPECT_GT(Box().minX(), game.Play().GetGridLayout().minX() + 10);
    Settle();
    // Pulled away from the left edge of the area, the board slides back until the two edges meet,
    // and keeps its zoom.
    EXPECT_NEAR(Box().minX(), game.Play().GetGridLayout().minX(), PIXEL);
    EXPECT_FLOAT_EQ(BoardScale(), zoomed);
}

TEST_F(FullGridTest, RecoversFromFingersThatMeet) {
    game.StartOnLevel("A", 6);
    const Rect home = Box();
    // The distance ends at 0, which mustn't leave a scale that the board can't return from.
    game->Pinch(home.center(), 200, 0);
    Settle();
    EXPECT_FLOAT_EQ(BoardScale(), Board().GetFitScale());
    EXPECT_LT(Distance(Box().origin, home.origin), PIXEL);
}

TEST_F(FullGridTest, APinchBegunDuringTheStartAnimationDoesNotJump) {
    game.StartAsReturningPlayer();
    game.OpenLevel("A", 6);
    game->Press({200, 300});
    // Both fingers stay down to the end. Their distance grows from 40 to 200 during the animation,
    // and none of that may take effect once play begins.
    const int finger = game->Press({240, 300});
    for (const float x : {260.0f, 400.0f}) {
        game.Advance();
        game->Move(finger, {x, 300});
    }
    const Rect home = Box();
    game.WaitUntilPlaying();
    EXPECT_NEAR(Box().size.width, home.size.width, PIXEL);
    EXPECT_LT(Distance(Box().origin, home.origin), PIXEL);
}

TEST_F(FullGridTest, TheStartAnimationBringsInSquaresThenGlaziksThenNumbers) {
    game.StartAsReturningPlayer();
    game.OpenLevel("A", 6);
    const Node* square = Board().GetGrid().GetGridCellNode(3, 3);
    const Node* glazik = Board().GetGlazikSprites().GetSprite({3, 3});
    const Node* number = Board().GetGrid().GetNumbers()[0].GetNode()->getChildByTag(GridNumber::PLATE_TAG);
    const auto seen = [&] {
        return std::vector{square->getOpacity() > 0, glazik->getOpacity() > 0, number->getOpacity() > 0};
    };

    game.AdvanceSeconds(0.7f);
    EXPECT_EQ(seen(), (std::vector{true, false, false}));
    EXPECT_EQ(game.Play().GetState(), GameState::StartAnimation);
    // At 1.3 s after the opening, play has begun though the numbers are still to come.
    game.AdvanceSeconds(0.6f);
    EXPECT_EQ(seen(), (std::vector{true, true, false}));
    EXPECT_EQ(game.Play().GetState(), GameState::Playing);
    game.AdvanceSeconds(1.1f);
    EXPECT_EQ(number->getOpacity(), ContrastParams::Normal.number_opacity);
    EXPECT_EQ(square->getScale(), 1);
}

TEST_F(FullGridTest, AStillBoardDrawsNothing) {
    game.StartOnLevel(LARGE_PACK, LARGE_LEVEL);
    game->Pinch(Box().center(), 100, 130, {200, 100});
    // Paints after the pinch, so that both kinds of change have to come to rest in the 4 seconds
    // that follow.
    game.DragCells({7, 7}, {9, 7});
    game.AdvanceSeconds(4);
    for (int frame = 0; frame < 60; ++frame) {
        game.Advance();
        ASSERT_EQ(game->GetDirector().getRenderer().getStatistics().batches, 0);
    }
}

} // namespace

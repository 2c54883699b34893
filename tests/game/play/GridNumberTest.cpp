/*
 * Checks which pictures the numbers around the grid show for the state of their lines. Cells are
 * painted or tapped on the real play screen, the animations come to rest, and Seen() then reads
 * the visible pictures out of the node tree by name. Numbers are indexed with the columns first
 * and the rows after them.
 */
#include "tests/game/play/PlayFixture.h"

using namespace engine;

namespace {

class GridNumberTest : public PlayFixture {
protected:
    Node& Column(int x) { return *Board().GetGrid().GetNumbers()[x].GetNode(); }

    /// The plates and marks that can be seen on a column's number.
    Texts Seen(int x) {
        Texts names;
        for (const Node* look : Column(x).getChildren()) {
            for (const Node* picture : look->getChildren()) {
                if (picture->isVisible() && picture->getOpacity() > 0)
                    names.push_back(picture->getName());
            }
        }
        return names;
    }
};

TEST_F(GridNumberTest, ShowsHowItsLineStands) {
    const Texts undecided{"rcn_normal.png"};
    const Texts complete{"rcn_ok.png", "tick_cross"};
    const Texts wrong{"rcn_error.png", "tick_cross"};
    // Column 0 asks for 2. "#xx." can still get there with its unset cell, while "#xxx" has 1 and
    // no cell left, so it is as wrong as the 3 of "###.".
    const std::pair<const char*, Texts> cases[] = {
        {"#...", undecided}, {"##..", complete}, {"###.", wrong}, {"#xxx", wrong}, {"#xx.", undecided}};

    game.StartOnLevel("A", SMALL_LEVEL);
    for (const auto& [column, expected] : cases) {
        LevelState goal(4, 4);
        // DrawGrid() reads the column as a single row, so its x becomes the y of the goal.
        for (int y = 0; y < 4; ++y)
            goal.At({0, y}) = DrawGrid({column}).At({y, 0});
        game.Paint(goal);
        Settle();
        EXPECT_EQ(Seen(0), expected) << column;
    }
}

TEST_F(GridNumberTest, KeepsItsTickThroughAChangeThatIsTakenBackAtOnce) {
    game.StartOnLevel("A", SMALL_LEVEL);
    game.TapCell({2, 0});
    game.AdvanceSeconds(3);
    game.TapCell({2, 1});
    // The first tap makes 2 mercury where the column asks for 1; this one turns the cell to empty
    // and brings the count back to 1.
    game.TapCell({2, 1});
    Settle();
    EXPECT_EQ(Seen(2), (Texts{"rcn_ok.png", "tick_cross"}));
}

TEST_F(GridNumberTest, HighContrastMakesNumbersBlackAndHiddenNumbersStayHidden) {
    game.StartOnLevel(LARGE_PACK, LARGE_LEVEL, [](SaveData& save) { save.high_contrast = true; });
    Settle();
    std::vector<int> numbers = game.Play().GetLevel()->column_numbers;
    std::ranges::copy(game.Play().GetLevel()->row_numbers, std::back_inserter(numbers));
    // Without a hidden number in this level, the loop below would prove nothing about them.
    ASSERT_THAT(numbers, testing::Contains(Level::HIDDEN_NUMBER));

    for (int index = 0; index < std::ssize(numbers); ++index) {
        const auto& children = Column(index).getChildren();
        ASSERT_EQ(children.empty(), numbers[index] == Level::HIDDEN_NUMBER);
        if (!children.empty()) {
            EXPECT_EQ(children.back()->getColor(), BLACK);
            EXPECT_EQ(children.back()->getOpacity(), OPAQUE);
        }
    }
}

} // namespace

/*
 * Checks where the dots and the progress bar of the loading screen stand, how they move, and that
 * a second loading starts afresh. The positions follow from the fixed screen, whose centre is
 * (540, 960).
 */
#include "game/model/LoadingAnimation.h"

#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class LoadingAnimationTest : public testing::Test {
protected:
    LoadingAnimationTest() {
        game.GetDevice().screen = {1080, 1920};
        game.StartAsReturningPlayer();
        // Built only now, after the screen is set and the game has started; being declared after
        // the game, it is also destroyed before it.
        animation.emplace().FadeIn();
    }

    const std::vector<Ref<Node>>& Blocks() { return game.Find("loading_anim")->getChildren(); }

    GameDriver game;
    std::optional<LoadingAnimation> animation;
};

TEST_F(LoadingAnimationTest, DotsLightUpInTurnAboveTheBar) {
    animation->Update(0.5f);
    EXPECT_EQ(Blocks().at(0)->getPosition(), (Vec2{540 - 1.5f * 82, 960}));
    EXPECT_NEAR(Blocks().at(3)->getBoundingBox().maxX(), 540 + 321 / 2.0, 0.01);

    // At 0.5 the bar covers half of its 321 units, from 379.5 to 540.
    const Rect bar = Blocks().at(4)->getBoundingBox();
    EXPECT_NEAR(bar.minX(), 540 - 321 / 2.0, 0.01);
    EXPECT_NEAR(bar.maxX(), 540, 0.01);
    EXPECT_NEAR(bar.maxY(), 960 - 41, 0.01);
    EXPECT_NEAR(bar.size.height, 11.25, 0.01);

    game.AdvanceSeconds(1.25f);
    EXPECT_EQ(Blocks().at(1)->getOpacity(), OPAQUE);
    EXPECT_EQ(Blocks().at(3)->getOpacity(), 100);
}

TEST_F(LoadingAnimationTest, NothingOfOneLoadingShowsInTheNext) {
    animation->Update(1);
    animation->FadeOut();
    EXPECT_EQ(game.Find("loading_anim"), nullptr);

    animation->FadeIn();
    // Four dots and the bar: no block of the earlier loading is left, nor its full width.
    ASSERT_EQ(Blocks().size(), 5u);
    EXPECT_EQ(Blocks().back()->getBoundingBox().size.width, 0);
}

} // namespace

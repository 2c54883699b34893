/*
 * Opens levels of several sizes over two runs and checks in which of them the zoom popup shows.
 */
#include "tests/game/play/PlayFixture.h"

namespace {

using ZoomPopupTest = PlayFixture;

TEST_F(ZoomPopupTest, ComesOnceARunForALargeSizeNotMetBefore) {
    const auto promptsAt = [&](int size) {
        const std::map<int, int> levelOfSize{{8, 20}, {10, 40}, {12, 80}};
        size == 9 ? game.OpenLevel("O", 0) : game.OpenLevel("J", levelOfSize.at(size));
        EXPECT_EQ(game.Play().GetLevel()->w, size);
        return game.IsPopupOpen("zoom");
    };

    game.StartAsReturningPlayer();
    EXPECT_FALSE(promptsAt(8));
    EXPECT_TRUE(promptsAt(10));
    game.AnswerPopup("zoom");
    EXPECT_EQ(game.Analytics().TakeEvents("ui:"), Texts{"ui:zoom_ok"});
    EXPECT_FALSE(promptsAt(12));

    game.Restart();
    EXPECT_FALSE(promptsAt(10));
    // Size 12 got no popup in the first run, yet it counts as met there, so it stays quiet now.
    EXPECT_FALSE(promptsAt(12));
    EXPECT_TRUE(promptsAt(9));
}

} // namespace

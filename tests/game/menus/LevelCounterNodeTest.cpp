/*
 * Drives the home screen's completed-levels counter with simulated time and taps, checking when it
 * appears, the total it shows and how its popup breaks that total down. Each test seeds the save
 * through a callback handed to the start call, so the figures are known without playing a level.
 * The popup is then found by name and measured against the window after several resizes.
 */
#include "framework/ui/knScenix.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/SaveData.h"
#include "tests/support/MenuDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* BUTTON = "level_counter/counter_button";

TEST(LevelCounterNode, SlidesInWithTheTotalAndBreaksItDownBySize) {
    MenuDriver game;
    game.StartAsReturningPlayer(1, [](SaveData& save) {
        save.completed_classic = {{6, 5}, {8, 2}};
        save.completed_daily = {{12, 30}};
    });
    game.AdvanceSeconds(1.5f);
    EXPECT_FALSE(game.IsShown(BUTTON));
    game.AdvanceSeconds(1.5f);
    // Classic 5 + 2 and daily 30 make 37, the sum over both kinds and all sizes.
    EXPECT_EQ(game.TextOf(BUTTON), "37");

    game.Open(BUTTON);
    EXPECT_EQ(game.TextOf("popup text"), "Classic packs\nLevels completed: 7\n6×6: 5\n8×8: 2\n\n"
                                         "Daily packs\nLevels completed: 30\n12×12: 30");
    game->Tap({250, 10});
    EXPECT_FALSE(game.IsPopupOpen("LevelCounter"));
}

TEST(LevelCounterNode, ItsPopupFitsTheScreenHoweverManySizesItLists) {
    MenuDriver game;
    game.StartAtHome(1, [](SaveData& save) {
        // Twelve sizes, 4 to 15, in both kinds give the popup far more rows than an ordinary save
        // would.
        for (int size = 4; size <= 15; ++size)
            save.completed_classic[size] = save.completed_daily[size] = 100;
    });
    game.Open(BUTTON);
    const knUIPopup* popup = knUIPopup::FindOpenedPopupByName("LevelCounter");
    ASSERT_TRUE(popup);

    // The same popup stays open through the resizes, so it has to refit itself rather than be
    // built at the right size.
    for (const Size size : {TestEngine::DEFAULT_SIZE, Size{900, 500}, Size{400, 900}}) {
        game.Resize(size);
        const Rect content = knScenix::ComputeWorldBox(popup->GetInnerNode());
        EXPECT_GT(content.minY(), 0) << size.width;
        EXPECT_LT(content.maxY(), size.height) << size.width;
        EXPECT_GT(content.size.height, 0.8f * size.height) << "shrunk further than it had to at " << size.width;
    }
    game.AnswerPopup("LevelCounter");
    EXPECT_FALSE(game.IsPopupOpen("LevelCounter"));
}

} // namespace

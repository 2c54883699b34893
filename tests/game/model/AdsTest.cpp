/*
 * Checks the rules around advertisements: the counters kept for a day, the limit on loading
 * rewarded ads and the play time counted between ads. The tests move a fixed clock by whole days
 * and answer the ad adapter's messages through the scripted shell, so no real ad service takes
 * part.
 */
#include "game/model/Ads.h"

#include "framework/core/knTest.h"
#include "game/model/Config.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

namespace {

class AdsTest : public testing::Test {
protected:
    static constexpr std::int64_t DAY = 86400;

    // Fixes the clock at noon UTC, as 1718452800 leaves 43200 when divided by 86400, so only a
    // test's own step of a day crosses midnight.
    AdsTest() { knTest::UTCTime = 1718452800; }

    GameDriver game;
};

TEST_F(AdsTest, TheDailyCountersLastUntilTheNextDay) {
    game.LaunchUntilSaveLoaded();
    game.Save().ads.rewarded_ads_viewed_today = 2;
    game.Save().ads.interstitial_ads_viewed_today = 3;
    game.Restart();
    EXPECT_EQ(game.Save().ads.rewarded_ads_viewed_today, 2);

    *knTest::UTCTime += DAY;
    // One frame is enough for a running game to notice the new day; no restart is needed.
    game.Advance();
    EXPECT_EQ(game.Save().ads.rewarded_ads_viewed_today, 0);
    EXPECT_EQ(game.Save().ads.interstitial_ads_viewed_today, 0);
}

TEST_F(AdsTest, ARewardedAdIsLoadedOnlyWithinTheDailyLimit) {
    const std::string adapter = "knAdsPlatformTest";
    const ScriptedShell::Texts load = {"load", "rewarded"};
    game.LaunchUntilSaveLoaded();
    Config::Get->DEBUG_SetParam(Config::REWARDED_ADS_PER_DAY, 2);
    // Two viewed with a limit of 2 means that the day's allowance is used up.
    game.Save().ads.rewarded_ads_viewed_today = 2;

    // Set up before the global answer is sent, so an init that follows from it finds a reply. The
    // reply repeats the id it was sent.
    game.Shell().OnMessage(adapter, [&](const ScriptedShell::Texts& texts) {
        if (texts.at(0) == "init")
            ScriptedShell::Send(adapter, {"inited", texts.at(1), "Success"});
    });
    ScriptedShell::Send(adapter, {"global_inited", "Success"});
    ScriptedShell::Send("knAdsPlatformTest2", {"global_inited", "Success"});
    game.AdvanceSeconds(2);
    EXPECT_THAT(game.Shell().Take(adapter), testing::Contains(load).Times(0));

    *knTest::UTCTime += DAY;
    game.AdvanceSeconds(2);
    // The new day puts the counter back to 0, which is under the limit, so exactly one load is
    // requested.
    EXPECT_THAT(game.Shell().Take(adapter), testing::Contains(load).Times(1));
}

TEST_F(AdsTest, OnlyTheTimeOnALevelCounts) {
    game.StartAsReturningPlayer();
    game.AdvanceSeconds(2);
    EXPECT_EQ(Ads::Get->GetPlaySecondsSinceLastAd(), 0);

    GMGame::LoadGameWithLevel("B", 0);
    // Waits for the first counted moment instead of a fixed time. The state is Playing by then, so
    // loading has not been counted.
    ASSERT_TRUE(game.Engine().AdvanceUntil([] { return Ads::Get->GetPlaySecondsSinceLastAd() > 0; }));
    EXPECT_EQ(GMGame::Get->GetState(), GameState::Playing);
    game.AdvanceSeconds(2);
    EXPECT_NEAR(Ads::Get->GetPlaySecondsSinceLastAd(), 2, 0.05);
}

} // namespace

/*
 * Takes the ads of a shell adapter through their states by text messages. An ad sends requests
 * such as "load|rewarded", Reply brings the answer as "verb|type|result", with the network as a
 * fourth field for a load, and the ad moves on within the frames Reply steps. Step passes long
 * times in single frames to reach the waits and time-outs. Sent takes the messages it returns, so
 * each check covers only what was sent since the previous one.
 */
#include "tests/framework/services/ServicesTest.h"

namespace {

class PlatformAdTest : public ServicesTest {
protected:
    void SetUp() override {
        Start();
        ListenToAds();
    }

    // Leaves the ad launched, with the show requested but not yet answered.
    knAdBase& LaunchedAd() {
        knAdBase& ad = LoadedRewardedAd(FIRST_ADAPTER);
        ad.Show();
        app->Advance();
        Sent(FIRST_ADAPTER);
        return ad;
    }
};

} // namespace

TEST_F(PlatformAdTest, GoesThroughItsWholeCycle) {
    // Ads exist only once their adapter is initialised; each of them then asks for its own
    // initialisation.
    Reply(FIRST_ADAPTER, "global_inited|Success");
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("init|rewarded", "init|interstitial"));
    app->Advance();

    knAdBase& ad = *knAds::Get->Ad(knAdType::Rewarded);
    // The request is accepted before the ad is initialised and goes out by itself once that answer
    // arrives.
    EXPECT_TRUE(ad.Load());
    Reply(FIRST_ADAPTER, "inited|rewarded|Success");
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("load|rewarded"));
    EXPECT_EQ(ad._GetState(), knAdState::LoadingAd);

    // The last field names the network, which analytics adds to the adapter as "test_X" until the
    // ad starts over.
    Reply(FIRST_ADAPTER, "loaded|rewarded|Success|X");
    EXPECT_EQ(ad._GetState(), knAdState::LoadedAd);
    ad.Show();
    app->Advance();
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("show|rewarded"));

    Reply(FIRST_ADAPTER, "showed|rewarded|Success");
    Reply(FIRST_ADAPTER, "reward|rewarded");
    EXPECT_EQ(ad._GetState(), knAdState::ShowingAd);
    // The result of a closing is not looked at: even with "AnyError" the game hears of a normal
    // end and the ad initialises again.
    Reply(FIRST_ADAPTER, "closed|rewarded|AnyError");
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("init|rewarded"));
    Reply(FIRST_ADAPTER, "inited|rewarded|Success");

    EXPECT_THAT(ad_events, ElementsAre("rewarded fullscreen_ad_visible", "rewarded reward", "rewarded closed_ad"));
    EXPECT_THAT(analytics.TakeEvents(),
                ElementsAre("ads2:none:global_inited:Success:test", "ads2:rewarded:INITIALIZING:Success:test",
                            "ads2:rewarded:LOADING_AD:Success:test_X", "ads2:rewarded:LAUNCHED_AD:Success:test_X",
                            "ads2:rewarded:INITIALIZING:Success:test"));
    EXPECT_THAT(Sent(SECOND_ADAPTER), IsEmpty());
}

TEST_F(PlatformAdTest, AFailedLoadIsRecordedCleanAndRetriedAfterThirtySeconds) {
    knAdBase& ad = ReadyRewardedAd(FIRST_ADAPTER);
    ad.Load();
    app->Advance();
    Reply(FIRST_ADAPTER, "loaded|rewarded|Error: [code=3] no-fill_0123456789.0123456789");
    // Colon, brackets, equals sign and dot are removed, perhaps because events are joined by
    // colons, and the cleaned text ends after 31 characters.
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("ads2:rewarded:LOADING_AD:Error code3 no-fill_01234567890:test"));

    // Asked for during the failure, this load is kept. After 29 seconds the ad still waits; at 30
    // it initialises again, and the load follows that answer.
    ad.Load();
    app->Step(29);
    EXPECT_EQ(ad._GetState(), knAdState::Failure);
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("load|rewarded"));
    app->Step(1);
    Reply(FIRST_ADAPTER, "inited|rewarded|Success");
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("init|rewarded", "load|rewarded"));
    EXPECT_EQ(ad._GetState(), knAdState::LoadingAd) << "the old answer must not count for the new load";
}

TEST_F(PlatformAdTest, AFailedShowTellsTheGameNothing) {
    knAdBase& ad = LaunchedAd();
    Reply(FIRST_ADAPTER, "showed|rewarded|Expired");
    // The ad has already failed, so this closing is ignored: no new initialisation starts and the
    // listener hears nothing.
    Reply(FIRST_ADAPTER, "closed|rewarded|Success");
    EXPECT_EQ(ad._GetState(), knAdState::Failure);
    EXPECT_EQ(ad.DEBUG_Errors(), "I:Success L:Success S:Expired");
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("ads2:rewarded:LAUNCHED_AD:Expired:test_net"));
    EXPECT_THAT(ad_events, IsEmpty());
}

TEST_F(PlatformAdTest, AShowWithoutAnswerTimesOut) {
    knAdBase& ad = LaunchedAd();
    // The limit for an unanswered show is 100 seconds: at 99 the ad still waits, and one second
    // later it records "Timeout" as its result.
    app->Step(99);
    EXPECT_EQ(ad._GetState(), knAdState::LaunchedAd);
    app->Step(1);
    EXPECT_EQ(ad._GetState(), knAdState::Failure);
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("ads2:rewarded:LAUNCHED_AD:Timeout:test_net"));
}

TEST_F(PlatformAdTest, AnAnswerBeatsTheTimeOutAndAnAdThatNeverClosesFailsSilently) {
    knAdBase& ad = LaunchedAd();
    ScriptedShell::Send(FIRST_ADAPTER, {"showed", "rewarded", "Success"});
    app->Advance();
    // The frame is longer than the 100 seconds allowed for an answer, but the answer is already
    // in, so the ad counts as showing.
    app->Step(150);
    app->Step(29);
    EXPECT_EQ(ad._GetState(), knAdState::ShowingAd);
    // The time on screen is now 181 seconds; at 179 the ad was still showing. This failure adds no
    // analytics event and no closed_ad.
    app->Step(2);
    EXPECT_EQ(ad._GetState(), knAdState::Failure);
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("ads2:rewarded:LAUNCHED_AD:Success:test_net"));
    EXPECT_THAT(ad_events, ElementsAre("rewarded fullscreen_ad_visible"));
}

TEST_F(PlatformAdTest, RepliesThatFitNothingAreDropped) {
    // An empty message must not break the parsing. The three after it lack a result or speak of
    // ads before the adapter is initialised.
    ScriptedShell::Send(FIRST_ADAPTER, {});
    for (const char* message : {"global_inited", "inited|rewarded|Success", "reward|rewarded"})
        Reply(FIRST_ADAPTER, message);
    EXPECT_FALSE(knAds::Get->GetProvider(FIRST_ADAPTER)->IsInited());

    Reply(FIRST_ADAPTER, "global_inited|Success");
    // In turn: no ad type, a type this adapter has no ad for, and an unknown verb.
    for (const char* message : {"inited", "inited|banner|Success", "exploded|rewarded|Success"})
        Reply(FIRST_ADAPTER, message);
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("ads2:none:global_inited:Success:test"));
    EXPECT_THAT(ad_events, IsEmpty());

    // For an ad that exists, a missing result counts as a failure, and the event is recorded
    // without a result part.
    Reply(FIRST_ADAPTER, "inited|rewarded");
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("ads2:rewarded:INITIALIZING:test"));
    EXPECT_EQ(knAds::Get->Ad(knAdType::Rewarded)->_GetState(), knAdState::Failure);
}

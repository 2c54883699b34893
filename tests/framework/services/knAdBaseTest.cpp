/*
 * Exercises the state machine shared by the ads, without a shell, using ads whose operations
 * answer on the spot. Load, Show and Hide leave requests, and Update carries them out once the
 * state allows, passing through several states in one call if nothing holds it up. The argument of
 * Update is the time passed in seconds, so Update(0) acts without letting any wait run.
 */
#include "framework/services/knAdDummy.h"
#include "tests/framework/services/ServicesTest.h"

namespace {

/// Answers every operation at once with success.
class PromptAd : public knAdBase {
public:
    using knAdBase::knAdBase;

    bool can_show = true;
    bool closed = false;
    int nb_shows = 0;
    int nb_hides = 0;

protected:
    void _Load() override {}
    // Counts the attempt first; the count is then nonzero, so the result is just can_show.
    bool _Show() override { return ++nb_shows && can_show; }
    bool _Hide() override { return ++nb_hides; }
    Result _InitializationComplete() override { return ErrorSuccess; }
    Result _AdLoaded() override { return ErrorSuccess; }
    Result _AdShowed() override { return ErrorSuccess; }
    // Keeps the ad on screen until a test sets `closed`.
    bool _AdClosed() override { return closed; }
};

class knAdBaseTest : public ServicesTest {
protected:
    void SetUp() override { Start(); }
};

} // namespace

TEST_F(knAdBaseTest, RequestsWaitForTheirStateAndOneUpdateServesThemAll) {
    PromptAd ad(knAdType::Interstitial);
    // Nothing is loaded yet, so this request waits: the first Update only initialises the ad, and
    // the one after Load both loads and shows it.
    ad.Show();
    ad.Update(0);
    EXPECT_EQ(ad._GetState(), knAdState::Initialized);

    ad.Load();
    ad.Update(0);
    EXPECT_EQ(ad._GetState(), knAdState::ShowingAd);
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("ads2:interstitial:INITIALIZING:Success:unknown",
                                                    "ads2:interstitial:LOADING_AD:Success:unknown",
                                                    "ads2:interstitial:LAUNCHED_AD:Success:unknown"));
    // An ad on screen is not unloaded.
    ad.Unload();
    EXPECT_EQ(ad._GetState(), knAdState::ShowingAd);
}

TEST_F(knAdBaseTest, AShowThatDoesNotStartSpendsTheRequest) {
    PromptAd ad(knAdType::Rewarded);
    ad.can_show = false;
    ad.Load();
    ad.Show();
    ad.Update(0);
    // The refused show is not tried again, so the count stays at 1 while the ad remains loaded.
    ad.Update(0);
    EXPECT_EQ(ad._GetState(), knAdState::LoadedAd);
    EXPECT_EQ(ad.nb_shows, 1);
}

TEST_F(knAdBaseTest, AShowAskedForDuringAShowIsNotKeptForTheNextAd) {
    ListenToAds();
    PromptAd ad(knAdType::Interstitial);
    ad.Load();
    ad.Show();
    ad.Update(0);
    ASSERT_EQ(ad._GetState(), knAdState::ShowingAd);

    // Of these two requests only Load outlives the show. When the ad closes, the same Update
    // initialises and loads the next one, but doesn't show it.
    ad.Show();
    ad.Load();
    ad.closed = true;
    ad.Update(0);
    EXPECT_EQ(ad._GetState(), knAdState::LoadedAd);
    EXPECT_EQ(ad.nb_shows, 1);

    // A reward that comes after the closing still reaches the listener and leaves the new ad
    // loaded.
    ad.GiveReward();
    ad.Update(0);
    EXPECT_EQ(ad._GetState(), knAdState::LoadedAd);
    EXPECT_THAT(ad_events,
                ElementsAre("interstitial fullscreen_ad_visible", "interstitial closed_ad", "interstitial reward"));
}

TEST_F(knAdBaseTest, ABannerStaysUntilItIsHiddenAndRemainsLoaded) {
    ListenToAds();
    PromptAd banner(knAdType::Banner);
    banner.Load();
    banner.Show();
    // Time alone doesn't end a banner, however long the frame.
    banner.Update(1000);
    EXPECT_EQ(banner._GetState(), knAdState::ShowingAd);

    banner.Hide();
    banner.Show();
    banner.Update(0);
    EXPECT_EQ(banner.nb_hides, 0) << "Show takes the request to hide back";

    // Hiding takes the banner back to loaded without a new load or show. The listener hears
    // nothing about banners.
    banner.Hide();
    banner.Update(0);
    EXPECT_EQ(banner._GetState(), knAdState::LoadedAd);
    EXPECT_EQ(banner.nb_shows, 1);
    EXPECT_EQ(banner.nb_hides, 1);
    EXPECT_THAT(ad_events, IsEmpty());

    PromptAd(knAdType::Rewarded).Hide();
    EXPECT_THAT(Errors(), ElementsAre("invalid type"));
}

TEST_F(knAdBaseTest, AnInstantAppHasNoInterstitialUnlessAStateIsForced) {
    knGame::_googleplay_instant = true;
    PromptAd ad(knAdType::Interstitial);
    ad.Update(1);
    EXPECT_EQ(ad._GetState(), knAdState::Disabled);
    EXPECT_FALSE(ad.Load());
    EXPECT_TRUE(PromptAd(knAdType::Rewarded).Load());

    // The debug cycle runs through these three states, and the fourth call turns it off. A forced
    // state replaces what _GetState returns but not GetOwnState, and it lets Load accept a request
    // that the disabled ad refused.
    for (const knAdState forced : {knAdState::LoadingAd, knAdState::LoadedAd, knAdState::Failure}) {
        knAds::Get->DEBUG_CycleForceAdState();
        EXPECT_EQ(ad._GetState(), forced);
        EXPECT_EQ(ad.GetOwnState(), knAdState::Disabled);
        EXPECT_TRUE(ad.Load());
    }
    knAds::Get->DEBUG_CycleForceAdState();
    EXPECT_EQ(ad._GetState(), knAdState::Disabled);
}

TEST_F(knAdBaseTest, AnAdThatFailsAtOnceWaitsThirtySecondsAndSurvivesALongerFrame) {
    knAdDummy ad(knAdType::Rewarded);
    ad.Update(0);
    EXPECT_EQ(analytics.TakeEvents().size(), 1u);
    // After exactly 30 seconds the ad is still failed and has recorded nothing new; the next 0.01
    // starts another attempt, which fails and adds one event.
    ad.Update(30);
    EXPECT_EQ(ad._GetState(), knAdState::Failure);
    EXPECT_THAT(analytics.TakeEvents(), IsEmpty());
    ad.Update(0.01f);
    EXPECT_EQ(analytics.TakeEvents().size(), 1u);

    // One frame longer than the whole wait must still lead to a new attempt.
    ad.Update(31);
    EXPECT_THAT(analytics.TakeEvents(), testing::Not(IsEmpty()));
}

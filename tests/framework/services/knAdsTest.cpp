/*
 * Checks how the ads service picks, combines and addresses its providers. By default the mediation
 * is current: it wraps the ads of the shell adapters into one per type, prefers the first adapter,
 * and falls back on another that has an ad loaded. ReadyRewardedAd and LoadedRewardedAd put each
 * adapter in a known state, and the messages sent to the two adapters then tell which one was
 * chosen.
 */
#include "framework/services/knAdsSim.h"
#include "tests/framework/services/ServicesTest.h"

using knAdsTest = ServicesTest;

TEST_F(knAdsTest, EveryAdapterHearsOfTheStartTheSoundAndTheConsent) {
    app.Start();
    // Only changes are sent: the first false matches the starting state and the second true
    // repeats the first, so four calls give two messages.
    for (const bool muted : {false, true, true, false})
        knAds::Get->SetAppMuted(muted);
    knAds::Get->UpdateConsent();
    for (const char* adapter : {FIRST_ADAPTER, SECOND_ADAPTER})
        EXPECT_THAT(Sent(adapter), ElementsAre("global_init", "app_muted|true", "app_muted|false", "update_consent"));
}

TEST_F(knAdsTest, OneIdleAdStandsInForEveryMissingOne) {
    Start();
    // No adapter has made an ad yet, so the caller gets an idle interstitial, whatever type was
    // asked for, and has an object to call.
    knAdBase* standIn = knAds::Get->Ad(knAdType::Rewarded);
    EXPECT_EQ(standIn->GetType(), knAdType::Interstitial);

    ReadyRewardedAd(SECOND_ADAPTER);
    EXPECT_EQ(knAds::Get->Ad(knAdType::Rewarded)->GetProviderFullName(), "MultiProvider");
    EXPECT_EQ(knAds::Get->Ad(knAdType::Banner), standIn);
    // The idle ad doesn't run: frames have passed and it is still waiting to be initialised.
    EXPECT_EQ(standIn->_GetState(), knAdState::ToInitialize);

    // With the providers gone the service falls back on the same idle ad, and choosing a provider
    // by index only logs errors.
    knAds::Get->Uninstall();
    EXPECT_EQ(knAds::Get->Ad(knAdType::Rewarded), standIn);
    knAds::Get->Activate(0);
    EXPECT_THAT(Errors(), ElementsAre("invalid current provider -1", "no providers?"));
}

TEST_F(knAdsTest, MediationShowsWhatIsLoadedAndLoadsThePreferredAdMeanwhile) {
    Start();
    ReadyRewardedAd(FIRST_ADAPTER);
    LoadedRewardedAd(SECOND_ADAPTER);
    knAdBase& ad = *knAds::Get->Ad(knAdType::Rewarded);
    // The mediation reports the loaded ad of the second adapter and at the same time asks the
    // preferred first one to load.
    app->Advance();
    EXPECT_EQ(ad._GetState(), knAdState::LoadedAd);
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("load|rewarded"));

    ad.Show();
    app->Advance();
    EXPECT_THAT(Sent(SECOND_ADAPTER), ElementsAre("show|rewarded"));
    EXPECT_EQ(ad._GetState(), knAdState::LoadingAd) << "a loading ad ranks above a launched one";

    // Both adapters fail in turn, and only then does the mediation read as failed. Nothing is sent
    // to the first one at once, since a failed ad waits before it tries again.
    Reply(FIRST_ADAPTER, "loaded|rewarded|NoFill");
    Reply(SECOND_ADAPTER, "showed|rewarded|Broken");
    EXPECT_EQ(ad._GetState(), knAdState::Failure);
    EXPECT_THAT(analytics.TakeEvents(),
                ElementsAre("ads2:rewarded:LOADING_AD:NoFill:test", "ads2:rewarded:LAUNCHED_AD:Broken:test2_net"));
    EXPECT_THAT(Sent(FIRST_ADAPTER), IsEmpty());
}

TEST_F(knAdsTest, MediationLoadsAndUnloadsEverywhereButShowsOnlyThePreferredAd) {
    Start();
    ReadyRewardedAd(FIRST_ADAPTER);
    ReadyRewardedAd(SECOND_ADAPTER);
    knAdBase& ad = *knAds::Get->Ad(knAdType::Rewarded);
    // Two Show calls surround the loading, but only one show message results. It goes to the first
    // adapter, although the second finished loading earlier.
    ad.Show();
    ad.Load();
    app->Advance();
    Reply(SECOND_ADAPTER, "loaded|rewarded|Success|b");
    Reply(FIRST_ADAPTER, "loaded|rewarded|Success|a");
    ad.Show();
    app->Advance();
    // The second adapter drops its loaded ad and initialises again; the first has launched its ad
    // and is left alone.
    knAds::Get->UnloadAll();
    app->Advance();
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("load|rewarded", "show|rewarded"));
    EXPECT_THAT(Sent(SECOND_ADAPTER), ElementsAre("load|rewarded", "init|rewarded"));
}

TEST_F(knAdsTest, OnlyAListedProviderCanBeMadeCurrent) {
    Start();
    knAds::Get->AddProvider(std::make_unique<knAdsSim>());
    knAds::Get->Activate(5);
    EXPECT_TRUE(knAds::Get->GetProvider("Sim")->IsActive());
    Reply(FIRST_ADAPTER, "global_inited|Success");
    // An adapter under the mediation can't be made current by its own name. The call logs an error
    // and the simulated provider stays current.
    knAds::Get->Activate(FIRST_ADAPTER);
    app->Advance();
    EXPECT_THAT(Errors(), ElementsAre("could not find knAdsProvider knAdsPlatformTest"));
    EXPECT_THAT(Sent(FIRST_ADAPTER), IsEmpty()) << "an inactive provider makes no ads";

    knAds::Get->Activate("");
    app->Advance();
    // The adapter was initialised while inactive, so it makes its ads now without a second reply
    // from the shell.
    EXPECT_FALSE(knAds::Get->GetProvider("Sim")->IsActive());
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("init|rewarded", "init|interstitial"));
}

TEST_F(knAdsTest, AUIMessageArrivesLikeAReplyOfTheShell) {
    Start();
    // The form is "name:verb/argument" with a single colon, so a bare name and a text with two
    // colons are refused.
    EXPECT_FALSE(knAds::Get->UIMessage("knAdsPlatformTest"));
    EXPECT_FALSE(knAds::Get->UIMessage("knAdsPlatformTest:global_inited/A:B"));
    EXPECT_TRUE(knAds::Get->UIMessage("knAdsPlatformTest2:global_inited/Success"));
    // The result tells only whether the form is right. The unknown name is accepted here and
    // logged as an error when the message is delivered.
    EXPECT_TRUE(knAds::Get->UIMessage("knAdsX:a/b"));
    app->Advance();
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("ads2:none:global_inited:Success:test2"));
    EXPECT_THAT(Errors(), ElementsAre("could not find provider knAdsX", "knAds: unfound knAdsX"));
}

TEST_F(knAdsTest, AForcedStateSteersTheMediationsChoicesButNotWhatItReads) {
    Start();
    ReadyRewardedAd(FIRST_ADAPTER);
    knAdBase& second = ReadyRewardedAd(SECOND_ADAPTER);
    knAdBase& ad = *knAds::Get->Ad(knAdType::Rewarded);
    // Two steps of the debug cycle reach LoadedAd, the first being LoadingAd.
    knAds::Get->DEBUG_CycleForceAdState();
    knAds::Get->DEBUG_CycleForceAdState();
    ASSERT_EQ(ad._GetState(), knAdState::LoadedAd);

    second.Load();
    app->Advance();
    Reply(SECOND_ADAPTER, "loaded|rewarded|Success");
    app->Advance();
    // The mediation takes its own state from the real state of the second ad, which has truly
    // loaded, and not from the forced one.
    EXPECT_EQ(ad.GetOwnState(), knAdState::LoadedAd);
    ad.Show();
    app->Advance();
    EXPECT_THAT(Sent(FIRST_ADAPTER), IsEmpty())
        << "the preferred ad seems loaded, so it is neither loaded nor shown yet";
    EXPECT_THAT(Sent(SECOND_ADAPTER), ElementsAre("load|rewarded"));

    knAds::Get->DEBUG_CycleForceAdState();
    app->Advance(2);
    EXPECT_EQ(ad._GetState(), knAdState::Failure);
    EXPECT_EQ(ad.GetOwnState(), knAdState::LoadedAd);
    EXPECT_THAT(Sent(FIRST_ADAPTER), IsEmpty()) << "an ad that seems to have failed is not asked to load";

    // The fourth step ends the forcing. The first ad is now asked to load, and the Show made under
    // the forced state was kept by it, so it shows as soon as it has loaded.
    knAds::Get->DEBUG_CycleForceAdState();
    app->Advance(2);
    Reply(FIRST_ADAPTER, "loaded|rewarded|Success");
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("load|rewarded", "show|rewarded"));
    EXPECT_THAT(Sent(SECOND_ADAPTER), IsEmpty());
}

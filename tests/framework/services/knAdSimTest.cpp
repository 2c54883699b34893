/*
 * Plays the simulated ads through the running application, with popups that are tapped like a
 * player would. SetUp makes the simulated provider current, Show brings one of its ads from
 * loading to the screen, and Answer presses a popup button; the outcome is read from `ad_events`.
 * The last test draws a banner by itself and looks at the pixels.
 */
#include "framework/services/knAdSim.h"

#include "engine/assets/TextureCache.h"
#include "framework/core/knTest.h"
#include "framework/services/knAdsSim.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knUIPopup.h"
#include "tests/framework/services/ServicesTest.h"

namespace {

class knAdSimTest : public ServicesTest {
protected:
    knAdSimTest() : ServicesTest(TestApp::Load::TextsAndSprites) {}
    // The height is static, so the banner test would otherwise pass it on to later tests.
    ~knAdSimTest() override { knAdSim::AdHeight = 0; }

    void SetUp() override {
        Start();
        ListenToAds();
        // The order matters: Activate looks the provider up by name, so it must have been added
        // first. The frame stepped at the end lets the provider set up its ads.
        knAds::Get->AddProvider(std::make_unique<knAdsSim>());
        knAds::Get->GetProvider("Sim")->SetInited();
        knAds::Get->Activate("Sim");
        app->Advance();
    }

    /// Takes the ad through its fixed waits and asks it to show.
    knAdBase& Show(knAdType type) {
        knAdBase& ad = *knAds::Get->Ad(type);
        ad.Load();
        // The waits for initialising and loading end between 5.8 and 6.1 seconds in all, so the ad
        // is checked just before and just after.
        app->AdvanceSeconds(5.8f);
        EXPECT_EQ(ad._GetState(), knAdState::LoadingAd);
        app->AdvanceSeconds(0.3f);
        EXPECT_EQ(ad._GetState(), knAdState::LoadedAd);
        ad.Show();
        app->Advance();
        return ad;
    }

    void Answer(int button) {
        // Gives the popup time to open before its button is tapped.
        app->AdvanceSeconds(1);
        ASSERT_TRUE(knUIPopup::IsAnyPopupOpened());
        app->Tap(*knUIPopup::FindTopMostPopup()->GetButtonSprite(button));
    }
};

} // namespace

TEST_F(knAdSimTest, ARewardedAdRewardsAfterTenSecondsUnlessThePlayerSaysNo) {
    Show(knAdType::Rewarded);
    Answer(1);
    // The exchange empties the list, so the second round is compared without the events of the
    // first.
    EXPECT_THAT(std::exchange(ad_events, {}), ElementsAre("rewarded fullscreen_ad_visible", "rewarded closed_ad"));

    Show(knAdType::Rewarded);
    // At 9.9 seconds the popup is still there and at 10.1 it has gone by itself, with the reward
    // reported before the closing.
    app->AdvanceSeconds(9.9f);
    EXPECT_NE(knUIPopup::FindOpenedPopupByName("knAds_Sim_Rew"), nullptr);
    app->AdvanceSeconds(0.2f);
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
    EXPECT_THAT(ad_events, ElementsAre("rewarded fullscreen_ad_visible", "rewarded reward", "rewarded closed_ad"));
}

TEST_F(knAdSimTest, AnInterstitialEndsWithItsPopupAndMayBeOpenAtExit) {
    Show(knAdType::Interstitial);
    Answer(0);
    EXPECT_THAT(ad_events, ElementsAre("interstitial fullscreen_ad_visible", "interstitial closed_ad"));

    Show(knAdType::Interstitial);
    // The application ends while the ad is on screen, and its popup must not stay behind in the
    // list of open ones.
    app.Kill();
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
}

TEST_F(knAdSimTest, InTestModeAShowIsOverWithinOneFrame) {
    knTest::TestMode = true;
    // Loading takes its usual time even in test mode. Only the show is cut short: after a single
    // frame the ad is already initialising for the next round.
    EXPECT_EQ(Show(knAdType::Rewarded)._GetState(), knAdState::Initializing);
    EXPECT_THAT(ad_events, ElementsAre("rewarded fullscreen_ad_visible", "rewarded reward", "rewarded closed_ad"));
}

TEST_F(knAdSimTest, ABannerCoversTheTopOfTheScreen) {
    // A plain white picture makes the banner easy to tell from the background. It has to be saved
    // before the texture cache can load it.
    engine::Image white = engine::Image::blank(4, 4);
    white.rgba.assign(white.rgba.size(), engine::OPAQUE);
    ASSERT_TRUE(white.save(app.ExtraData().Path() + "kanvor.png"));
    app->GetDirector().getTextures().load("kanvor.png");
    knAdSim::AdHeight = 60;

    knAdSim banner(knAdType::Banner);
    // The banner spans y 660 to 720. The first two pixels below lie inside it near opposite
    // corners, and the third, at y 650, is just under its edge.
    EXPECT_EQ(banner.GetBannerAdRect(), (engine::Rect{{0, 660}, {500, 60}}));
    banner.Load();
    banner.Show();
    // A single frame of 6 seconds covers both waits, and the banner shows in the same Update.
    banner.Update(6);
    EXPECT_EQ(app->ReadPixel({20, 670}).rgb(), engine::WHITE);
    EXPECT_EQ(app->ReadPixel({480, 710}).rgb(), engine::WHITE);
    EXPECT_NE(app->ReadPixel({250, 650}).rgb(), engine::WHITE);

    banner.Hide();
    banner.Update(0);
    EXPECT_NE(app->ReadPixel({20, 670}).rgb(), engine::WHITE);
}

/*
 * Plays the part of an ad with timers and local UI. Loading and initialisation succeed once enough
 * time has passed in the state. Full-screen ads open a popup whose closing ends the ad, and
 * banners show a node that is created on first use and then kept. The answer in the rewarded popup
 * is stored in _watched and read when the ad reaches ShowedAd.
 */
#include "framework/services/knAdSim.h"

#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Director.h"
#include "framework/core/knGame.h"
#include "framework/core/knTest.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knUILayoutableNode.h"
#include "framework/ui/knUIPopup.h"

using namespace engine;

namespace {

constexpr int POPUP_LAYER = 5;
constexpr int BANNER_Z = 1000;
constexpr const char* BANNER_PICTURE = "kanvor.png";

} // namespace

knAdSim::~knAdSim() {
    if (_popup)
        _popup->Close(true);
    // The scene holds the node as a child, so dropping the reference alone would leave it there.
    if (_banner)
        _banner->removeFromParent();
}

Rect knAdSim::GetBannerAdRect() const {
    if (AdHeight == 0)
        return {};
    const auto height = static_cast<float>(AdHeight);
    // The strip ends at the bottom of the safe area: with maxY at 800 and a height of 50 it starts
    // at 750.
    return {{0, knGraphics::Get->GetSafeArea().maxY() - height}, {knGraphics::Get->GetFrameSize().width, height}};
}

void knAdSim::AdPopupCallback(const std::string& message) {
    // Only the exact text "knAds_Sim_Rew:no" refuses the reward; any other message counts as
    // watched.
    _watched = message != std::string(REWARDED_POPUP) + ":no";
}

void knAdSim::_SetState(knAdState state) {
    knAdBase::_SetState(state);
    if (state == knAdState::ShowedAd && GetType() == knAdType::Rewarded && _watched)
        _Event(knAdsEvent::Reward);
}

bool knAdSim::_Show() {
    if (GetType() == knAdType::Banner) {
        _LayoutBanner();
        _banner->setVisible(true);
        return true;
    }
    // In test mode no popup opens, so _AdClosed reports the ad as closed the first time it is
    // asked.
    if (!knTest::TestMode)
        _OpenPopup();
    // Stands unless the popup answers no, so a popup that closes by itself still earns the reward.
    _watched = true;
    return true;
}

bool knAdSim::_Hide() {
    if (_banner)
        _banner->setVisible(false);
    return true;
}

bool knAdSim::_AdClosed() {
    if (_popup && GetTimeInState() > AD_DURATION)
        _popup->Close();
    // A popup may still be open after Close, so the reference is kept, and the ad not reported
    // closed, until IsOpen turns false.
    if (_popup && !_popup->IsOpen())
        _popup = nullptr;
    return !_popup;
}

knAdSim::Result knAdSim::_SuccessAfter(float duration) const {
    // An empty result means "still waiting". The limit itself is not enough: for a duration of 1,
    // a time of 1.0 still waits.
    return GetTimeInState() > duration ? Result(ErrorSuccess) : std::nullopt;
}

void knAdSim::_OpenPopup() {
    const bool rewarded = GetType() == knAdType::Rewarded;
    _popup = knUIPopup::Create(rewarded ? REWARDED_POPUP : INTERSTITIAL_POPUP);
    _popup->params.text = rewarded ? "Is this a successful ad watch? Auto-Yes in 10 seconds" : "Showing interstitial";
    _popup->params.buttons = rewarded ? knUIPopupButtons::YesNo : knUIPopupButtons::Ok;
    _popup->params.layer = POPUP_LAYER;
    _popup->Open();
}

void knAdSim::_CreateBanner() {
    _banner = knUILayoutableNode::create("fake_ad");
    // If no picture is found the node stays childless, and _LayoutBanner then stops before adding
    // a layout.
    if (Texture* picture = Director::get().getTextures().find(BANNER_PICTURE))
        _banner->addChild(Sprite::createWithTexture(picture));
    knGame::Get->GetScene()->addChild(_banner, BANNER_Z);
}

void knAdSim::_LayoutBanner() {
    if (!_banner)
        _CreateBanner();
    _banner->setVisible(AdHeight != 0);
    // Without its picture the node has no size that a layout could scale.
    if (AdHeight == 0 || _banner->getChildren().empty())
        return;
    const Rect strip = knGraphics::Get->ScreenToViewport(GetBannerAdRect());
    _banner->AddLayout(knUILayout::create("onscreen", strip.center(), CENTER, strip.size));
}

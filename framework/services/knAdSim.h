#pragma once

#include "engine/system/Ref.h"
#include "framework/services/knAdBase.h"

class knUILayoutableNode;
class knUIPopup;

/// An ad that needs no network: every step takes a set time, and it shows as a popup or, if a banner, as a picture.
class knAdSim : public knAdBase {
public:
    static constexpr float INITIALIZATION_DURATION = 5;
    static constexpr float LOADING_DURATION = 1;
    static constexpr float AD_DURATION = 10;

    static constexpr const char* REWARDED_POPUP = "knAds_Sim_Rew";
    static constexpr const char* INTERSTITIAL_POPUP = "knAds_Sim_Int";

    /// The height of the banner; at 0 there is none.
    static inline int AdHeight = 0;

    using knAdBase::knAdBase;
    ~knAdSim() override;

    engine::Rect GetBannerAdRect() const override;

    /// Takes the answer given in the popup.
    void AdPopupCallback(const std::string& message);

protected:
    void _SetState(knAdState state) override;

    void _Load() override {}
    bool _Show() override;
    bool _Hide() override;

    Result _InitializationComplete() override { return _SuccessAfter(INITIALIZATION_DURATION); }
    Result _AdLoaded() override { return _SuccessAfter(LOADING_DURATION); }
    Result _AdShowed() override { return ErrorSuccess; }
    bool _AdClosed() override;

private:
    Result _SuccessAfter(float duration) const;
    void _OpenPopup();
    void _CreateBanner();
    void _LayoutBanner();

    engine::Ref<knUIPopup> _popup;
    bool _watched = false;
    engine::Ref<knUILayoutableNode> _banner;
};

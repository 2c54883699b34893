/*
 * Makes the ads of several sub-providers act as one. Load and Unload go to every sub-ad of the
 * type, while Show goes to the first loaded one. Update works the state out afresh from the
 * sub-ads on each call and assigns it directly, without going through _SetState. The pointers from
 * _SubAds belong to the sub-providers and are gathered anew for each use.
 */
#include "framework/services/knAdMultiProvider.h"

#include "framework/services/knAdsMultiProvider.h"

#include <algorithm>
#include <array>

namespace {

// The mediation ad is in the first of these that any of its ads is in.
constexpr std::array STATE_RANKING = {knAdState::ShowingAd,    knAdState::LoadedAd,    knAdState::LoadingAd,
                                      knAdState::Initializing, knAdState::Initialized, knAdState::ShowedAd,
                                      knAdState::LaunchedAd,   knAdState::ToInitialize};

} // namespace

bool knAdMultiProvider::Load() {
    for (knAdBase* ad : _SubAds())
        ad->Load();
    return knAdBase::Load();
}

void knAdMultiProvider::Show() {
    const auto ads = _SubAds();
    const auto loaded = std::ranges::find(ads, knAdState::LoadedAd, &knAdBase::_GetState);
    if (loaded != ads.end())
        (*loaded)->Show();
}

void knAdMultiProvider::Unload() {
    for (knAdBase* ad : _SubAds())
        ad->Unload();
    knAdBase::Unload();
}

void knAdMultiProvider::Update(float /*dt*/) {
    _state = _FindStateFromSubProviders();
    if (_state == knAdState::LoadedAd)
        _LoadHigherPriorityAdIfNeeded();
}

std::vector<knAdBase*> knAdMultiProvider::_SubAds() const {
    std::vector<knAdBase*> ads;
    for (const auto& provider : _owner.GetSubProviders())
        if (knAdBase* ad = provider->Ad(GetType()))
            ads.push_back(ad);
    return ads;
}

knAdState knAdMultiProvider::_FindStateFromSubProviders() const {
    const auto ads = _SubAds();
    // The ranking decides, not the order of the providers: with one ad in LoadingAd and another in
    // LoadedAd, the result is LoadedAd.
    for (const knAdState state : STATE_RANKING)
        if (std::ranges::find(ads, state, &knAdBase::GetOwnState) != ads.end())
            return state;
    // Disabled and Failure are not ranked, so this also covers having no sub-ads.
    return knAdState::Failure;
}

void knAdMultiProvider::_LoadHigherPriorityAdIfNeeded() const {
    for (knAdBase* ad : _SubAds()) {
        // The ads further on are less preferred than this one, so they are left alone.
        if (ad->_GetState() == knAdState::LoadedAd)
            return;
        if (ad->_GetState() == knAdState::Initialized)
            ad->Load();
    }
}

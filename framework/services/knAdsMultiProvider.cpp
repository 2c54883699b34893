/*
 * Runs a list of providers as if they were one. Calls from the manager are passed to each
 * sub-provider, and the mediation's own ads read their state from the ads of those sub-providers.
 * It owns the sub-providers, whose order sets the preference among their ads.
 */
#include "framework/services/knAdsMultiProvider.h"

#include "framework/core/knLog.h"
#include "framework/services/knAdMultiProvider.h"

#include <algorithm>

knAdsMultiProvider::knAdsMultiProvider(knAdsProviders subProviders) : _sub_providers(std::move(subProviders)) {
    if (_sub_providers.empty())
        knLog::Error("Need providers!");
}

void knAdsMultiProvider::Init() {
    for (const auto& provider : _sub_providers)
        provider->Init();
}

void knAdsMultiProvider::Update(float dt) {
    // The sub-providers go first, so the base update that follows works with states they have
    // already brought up to date.
    for (const auto& provider : _sub_providers)
        provider->Update(dt);
    knAdsProvider::Update(dt);
    // One ready sub-provider is enough. With an empty list the test is false, so the mediation is
    // not marked from here.
    if (std::ranges::any_of(_sub_providers, &knAdsProvider::IsInited))
        SetInited();
}

void knAdsMultiProvider::UpdateConsent() {
    for (const auto& provider : _sub_providers)
        provider->UpdateConsent();
}

void knAdsMultiProvider::SetAppMuted(bool muted) {
    for (const auto& provider : _sub_providers)
        provider->SetAppMuted(muted);
}

bool knAdsMultiProvider::UICallback(const std::string& message) {
    // Stops at the first sub-provider that takes the message; the later ones do not see it.
    return std::ranges::any_of(_sub_providers, [&](const auto& provider) { return provider->UICallback(message); });
}

void knAdsMultiProvider::Activate() {
    knAdsProvider::Activate();
    for (const auto& provider : _sub_providers)
        provider->Activate();
}

void knAdsMultiProvider::Deactivate() {
    knAdsProvider::Deactivate();
    for (const auto& provider : _sub_providers)
        provider->Deactivate();
}

knAdsProvider* knAdsMultiProvider::GetSubProviderByName(const std::string& name) const {
    const auto found = std::ranges::find(_sub_providers, name, &knAdsProvider::GetName);
    // A miss is not logged here, since knAds::GetProvider goes on to search other providers.
    return found != _sub_providers.end() ? found->get() : nullptr;
}

void knAdsMultiProvider::_CreateAds() {
    // The ads keep a reference to this provider and ask it for the sub-providers each time. No
    // banner is made.
    _rewarded = std::make_unique<knAdMultiProvider>(knAdType::Rewarded, *this);
    _interstitial = std::make_unique<knAdMultiProvider>(knAdType::Interstitial, *this);
}

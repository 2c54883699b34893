/*
 * Sets up the ad providers, keeps one of them current and passes game-wide requests on. Every
 * provider is updated, muted and unloaded, current or not, while Ad asks only the current one.
 * Install builds a mediation provider around the two platform adapters and makes it current. The
 * current provider is held as an index into _providers, so the list and the index must change
 * together.
 */
#include "framework/services/knAds.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"
#include "framework/services/knAdDummy.h"
#include "framework/services/knAdsMultiProvider.h"
#include "framework/services/knAdsPlatformTest2.h"

#include <algorithm>

void knAds::Install() {
    knManager::Install();
    // The order is the order of preference: the mediation shows an ad of the first adapter before
    // one of the second. DEBUG_ManualReplies is read here, so a later change does not reach these
    // adapters.
    knAdsProviders adapters;
    adapters.push_back(std::make_unique<knAdsPlatformTest>(DEBUG_ManualReplies));
    adapters.push_back(std::make_unique<knAdsPlatformTest2>(DEBUG_ManualReplies));
    AddProvider(std::make_unique<knAdsMultiProvider>(std::move(adapters)));
    Activate(0);
}

void knAds::Uninstall() {
    _providers.clear();
    // Without this reset _CurrentProvider would index into the emptied list.
    _current_provider = NO_PROVIDER;
}

void knAds::Update(float dt) {
    for (const auto& provider : _providers)
        provider->Update(dt);
}

void knAds::AddProvider(std::unique_ptr<knAdsProvider> provider) {
    _providers.push_back(std::move(provider));
    _providers.back()->Init();
}

void knAds::Activate(int index) {
    if (_providers.empty()) {
        knLog::Error("no providers?");
        return;
    }
    if (knAdsProvider* current = _CurrentProvider())
        current->Deactivate();
    // With two providers, index 7 picks 1 and index -3 picks 0.
    _current_provider = std::clamp(index, 0, static_cast<int>(_providers.size()) - 1);
    _CurrentProvider()->Activate();
}

void knAds::Activate(const std::string& name) {
    if (name.empty()) {
        Activate(0);
        return;
    }
    const auto found = std::ranges::find(_providers, name, &knAdsProvider::GetName);
    if (found != _providers.end())
        Activate(static_cast<int>(found - _providers.begin()));
    else
        knLog::Error("could not find knAdsProvider %s", name.c_str());
}

// The list is searched in order, and a mediation provider's own name is tried before those behind
// it.
knAdsProvider* knAds::GetProvider(const std::string& name) const {
    for (const auto& provider : _providers) {
        if (provider->GetName() == name)
            return provider.get();
        if (const auto* mediation = dynamic_cast<knAdsMultiProvider*>(provider.get()))
            if (knAdsProvider* subProvider = mediation->GetSubProviderByName(name))
                return subProvider;
    }
    knLog::Error("could not find provider %s", name.c_str());
    return nullptr;
}

knAdBase* knAds::Ad(knAdType type) {
    const knAdsProvider* current = _CurrentProvider();
    if (!current)
        knLog::Error("invalid current provider %d", _current_provider);
    else if (knAdBase* ad = current->Ad(type))
        return ad;

    if (!_dummy)
        _dummy = std::make_unique<knAdDummy>(knAdType::Interstitial);
    return _dummy.get();
}

void knAds::UpdateConsent() {
    for (const auto& provider : _providers)
        provider->UpdateConsent();
}

void knAds::UnloadAll() {
    for (const auto& provider : _providers)
        for (knAdBase* ad : provider->GetAds())
            ad->Unload();
}

void knAds::SetAppMuted(bool muted) {
    // A repeated value is not sent again.
    if (muted == _muted)
        return;
    _muted = muted;
    for (const auto& provider : _providers)
        provider->SetAppMuted(muted);
}

bool knAds::UIMessage(const std::string& message) {
    const auto parts = knGenerics::SplitWithDelim(message, ':');
    // Text without exactly one separator is refused here, before any provider sees it.
    if (parts.size() != 2)
        return false;
    // The providers get the message first, and the search stops at the first that takes it. Only
    // if none does is "shop:a/b" passed on as "shop" with "a" and "b".
    if (std::ranges::none_of(_providers, [&](const auto& provider) { return provider->UICallback(message); }))
        knGame::CallFromPlatform(parts[0], knGenerics::SplitWithDelim(parts[1], '/'));
    // Tells that the message had the right form, not that something handled it.
    return true;
}

void knAds::Notify(knAdType type, knAdsEvent event) const {
    if (_listener)
        _listener(type, event);
}

// Goes from no forced state to LoadingAd, LoadedAd, Failure and back to none. Any other forced
// state would go to LoadingAd.
void knAds::DEBUG_CycleForceAdState() {
    if (_forced_state == knAdState::LoadingAd)
        _forced_state = knAdState::LoadedAd;
    else if (_forced_state == knAdState::LoadedAd)
        _forced_state = knAdState::Failure;
    else if (_forced_state == knAdState::Failure)
        _forced_state.reset();
    else
        _forced_state = knAdState::LoadingAd;
}

knAdsProvider* knAds::_CurrentProvider() const {
    return _current_provider == NO_PROVIDER ? nullptr : _providers[_current_provider].get();
}

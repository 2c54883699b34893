#pragma once

#include "framework/services/knAdBase.h"

#include <vector>

class knAdsMultiProvider;

/// The ad of a mediation provider. It runs no state machine: it mirrors the ads of its type in the sub-providers and
/// passes requests on to them.
class knAdMultiProvider : public knAdBase {
public:
    knAdMultiProvider(knAdType type, const knAdsMultiProvider& owner) : knAdBase(type), _owner(owner) {}

    bool Load() override;
    void Show() override;
    void Unload() override;
    void Update(float dt) override;

    std::string GetProviderFullName() const override { return "MultiProvider"; }

protected:
    void _Load() override {}
    bool _Show() override { return false; }

    Result _InitializationComplete() override { return std::nullopt; }
    Result _AdLoaded() override { return std::nullopt; }
    Result _AdShowed() override { return std::nullopt; }
    bool _AdClosed() override { return false; }

private:
    /// The preferred one first.
    std::vector<knAdBase*> _SubAds() const;
    knAdState _FindStateFromSubProviders() const;
    void _LoadHigherPriorityAdIfNeeded() const;

    const knAdsMultiProvider& _owner;
};

#pragma once

#include "framework/services/knAdsProvider.h"

/// A provider of simulated ads, for trying a game's ad logic without any network. There is no source to report its
/// initialisation, so whoever sets it up calls `SetInited`.
class knAdsSim : public knAdsProvider {
public:
    /// Stays null: the provider is reached through the ads manager.
    static inline knAdsSim* Get = nullptr;

    std::string GetName() const override { return "Sim"; }
    bool UICallback(const std::string& message) override;

protected:
    void _CreateAds() override;
};

#pragma once

#include "framework/services/knAdsProvider.h"

/// Mediation: several providers behind one. The earlier a provider stands in the list, the more its ads are preferred.
class knAdsMultiProvider : public knAdsProvider {
public:
    explicit knAdsMultiProvider(knAdsProviders subProviders);

    std::string GetName() const override { return "knAdsMultiProvider"; }

    void Init() override;
    void Update(float dt) override;
    void UpdateConsent() override;
    void SetAppMuted(bool muted) override;
    bool UICallback(const std::string& message) override;
    void Activate() override;
    void Deactivate() override;
    void ImGui(bool showLogs) override;

    const knAdsProviders& GetSubProviders() const { return _sub_providers; }
    knAdsProvider* GetSubProviderByName(const std::string& name) const;

protected:
    void _CreateAds() override;

private:
    knAdsProviders _sub_providers;
};

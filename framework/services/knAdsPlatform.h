#pragma once

#include "framework/services/knAdsProvider.h"

class knAdPlatform;

/// The native side of an ad network's adapter in the shell. The two talk on the channel that bears the provider's name.
class knAdsPlatform : public knAdsProvider {
public:
    void Init() override;
    void UpdateConsent() override;
    void SetAppMuted(bool muted) override;
    void OpenDebugMenu() override;

    virtual std::string GetGlobalInitParams() const { return {}; }
    virtual std::string GetAnalyticsName() const = 0;

    /// A reply from the adapter. One that fits no ad or no event is dropped.
    void Event(const std::vector<std::string>& arguments);

    /// A command to the adapter, followed by its arguments.
    void Send(const std::vector<std::string>& texts) const;

protected:
    void _CreateAds() override;

private:
    knAdPlatform* _FindAd(const std::string& type) const;
};

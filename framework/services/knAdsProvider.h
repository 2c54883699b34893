#pragma once

#include "framework/services/knAdBase.h"

#include <memory>
#include <string>
#include <vector>

/// A source of ads, which owns at most one of each type. It makes them once it is both active and initialised.
class knAdsProvider {
public:
    /// The log store's category for the diagnostics of providers.
    static constexpr const char* LOG_CATEGORY = "knAds";

    knAdsProvider() = default;
    knAdsProvider(const knAdsProvider&) = delete;
    knAdsProvider& operator=(const knAdsProvider&) = delete;
    virtual ~knAdsProvider() = default;

    virtual std::string GetName() const = 0;

    virtual void Init() {}
    virtual void Update(float dt);
    virtual void UpdateConsent() {}
    virtual void SetAppMuted(bool /*muted*/) {}
    virtual void OpenDebugMenu() {}

    /// Whether the message came from a popup of this provider, which has then dealt with it.
    virtual bool UICallback(const std::string& /*message*/) { return false; }

    virtual void Activate() { _active = true; }
    virtual void Deactivate() { _active = false; }
    bool IsActive() const { return _active; }

    /// Notes that the source of the ads has finished its global initialisation.
    void SetInited() { _inited = true; }
    bool IsInited() const { return _inited; }

    /// Null when the provider has none of that type.
    knAdBase* Ad(knAdType type) const;

    /// The ads that exist, in the order rewarded, interstitial, banner.
    std::vector<knAdBase*> GetAds() const;

    virtual void ImGui(bool showLogs);

    /// Whether the debug page offers to answer in the place of the ad network.
    virtual bool DEBUG_ManualReplies() const { return false; }
    void ImGuiAd(const std::string& type, const std::string& event, const std::string& extra) const;

    [[gnu::format(printf, 2, 3)]] void _Log(const char* format, ...) const;
    [[gnu::format(printf, 3, 4)]] void _Log(knAdType type, const char* format, ...) const;

protected:
    virtual void _CreateAds() = 0;

    std::unique_ptr<knAdBase> _rewarded;
    std::unique_ptr<knAdBase> _interstitial;
    std::unique_ptr<knAdBase> _banner;

private:
    std::string _LogPrefix() const;

    void _ImGuiRow(knAdBase& ad) const;
    void _ImGuiControls(knAdBase& ad) const;
    void _ImGuiLogs() const;

    bool _inited = false;
    bool _active = false;
};

using knAdsProviders = std::vector<std::unique_ptr<knAdsProvider>>;

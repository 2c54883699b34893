#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/services/knAdsProvider.h"

#include <functional>

/// The ads manager. It owns the providers, hands out the ads of the current one, and tells the game what they do.
class knAds : public knManager, public knSingleton<knAds> {
public:
    using Listener = std::function<void(knAdType, knAdsEvent)>;

    /// Gives the platform providers, when they are made, debug buttons that answer in the shell's place.
    static inline bool DEBUG_ManualReplies = false;

    knAds() : knSingleton(this) {}

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;

    /// Appends a provider to the list and initialises it.
    void AddProvider(std::unique_ptr<knAdsProvider> provider);

    /// Makes a provider current. An index past the end picks the last one, an empty name the first.
    void Activate(int index);
    void Activate(const std::string& name);

    /// Also finds the providers behind a mediation provider. Null, and reported, when there is none.
    knAdsProvider* GetProvider(const std::string& name) const;

    /// Never null: an ad that does nothing stands in for a missing one.
    knAdBase* Ad(knAdType type);

    void UpdateConsent();
    void UnloadAll();
    void SetAppMuted(bool muted);

    /// Turns the UI message "name:a/b" into the platform message `name` with the texts a and b.
    bool UIMessage(const std::string& message);

    void SetListener(Listener listener) { _listener = std::move(listener); }
    void Notify(knAdType type, knAdsEvent event) const;

    /// The state that every ad claims to be in, whatever its own.
    std::optional<knAdState> GetForcedState() const { return _forced_state; }
    void DEBUG_CycleForceAdState();
    void ImGui();

private:
    static constexpr int NO_PROVIDER = -1;

    knAdsProvider* _CurrentProvider() const;
    void _ImGuiProviders();

    std::optional<knAdState> _forced_state;
    bool _show_logs = false;
    Listener _listener;
    knAdsProviders _providers;
    int _current_provider = NO_PROVIDER;
    bool _muted = false;
    std::unique_ptr<knAdBase> _dummy;
};

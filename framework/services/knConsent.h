#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <functional>
#include <vector>

/// The native side of the shell's data-protection consent module. It starts the consent flow in the first frame,
/// and tells analytics and the ads about every outcome. The consent itself is kept by the shell.
class knConsent : public knManager, public knSingleton<knConsent> {
public:
    knConsent() : knSingleton(this, "already knConsent") {}
    ~knConsent() override;

    void Install() override;
    void Update(float dt) override;

    /// Lets the game say whether the flow is to be started; without a predicate it is. May be set before the manager
    /// exists, and is forgotten with it.
    static void SetMustAskCallback(std::function<bool()> mustAsk) { _must_ask = std::move(mustAsk); }

    std::string GetStatus() const;
    bool GdprApplies() const;

    /// Whether ads must not be personalised.
    bool DidntConsentAndNeedIt() const;

    void ForceShow();
    void Clear();
    void DEBUG_Reset();
    void DEBUG_ShowValues();

    void CallFromPlatform(const std::vector<std::string>& texts);

    /// The value of the user property "consent", from 10 to 17.
    int _GetAnalyticsDimensionValue() const;

    void ImGui();

private:
    static bool _MustAsk() { return !_must_ask || _must_ask(); }

    void _Init();
    void _OnFormResult(const std::string& result);
    void _SetAnalyticsDimension() const;

    static inline std::function<bool()> _must_ask;

    bool _force = false;
    bool _initial_show_done = false;
};

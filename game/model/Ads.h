#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

enum class knAdsEvent;
enum class knAdType;

/// The game's side of advertising: the daily counters, the play since the last ad, and a rewarded ad kept ready.
/// No ad is ever shown, so the play is counted from start-up.
class Ads : public knManager, public knSingleton<Ads> {
public:
    Ads() : knSingleton(this, "already a singleton") {}

    void Update(float dt) override;

    void LevelCompleted() { ++_levels_since_last_ad; }

    /// Only the time spent on an unsolved level counts.
    float GetPlaySecondsSinceLastAd() const { return _play_seconds_since_last_ad; }
    int GetLevelsSinceLastAd() const { return _levels_since_last_ad; }

    /// The ad manager's listener. No event of an ad that is only loaded needs an answer.
    static void AdsCallback(knAdType, knAdsEvent, Ads&) {}

private:
    static int _GetDay();
    static void _LoadIfNeeded(knAdType type);

    float _play_seconds_since_last_ad = 0;
    int _levels_since_last_ad = 0;
};

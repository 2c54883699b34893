#pragma once

#include "framework/save/knSerializable.h"

/// The ads seen on one day.
struct AdsSaveData : knSerializable {
    AdsSaveData();

    void Reset() { *this = {}; }

    /// When the counters were last reset, in local days since 1 January.
    int current_day = 0;
    int interstitial_ads_viewed_today = 0;
    int rewarded_ads_viewed_today = 0;
};

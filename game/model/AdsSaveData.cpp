/*
 * Registers the day and its two ad counters under their save keys.
 */
#include "game/model/AdsSaveData.h"

AdsSaveData::AdsSaveData() {
    _AddField("CurrentDay", current_day);
    _AddField("InterstitialAdsViewedToday", interstitial_ads_viewed_today);
    _AddField("RewardedAdsViewedToday", rewarded_ads_viewed_today);
}

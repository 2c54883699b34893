/*
 * Each update starts new counters when the local day changes, adds up play time and keeps a
 * rewarded ad loading or loaded within the daily limit.
 */
#include "game/model/Ads.h"

#include "framework/core/knGenerics.h"
#include "framework/core/knTest.h"
#include "framework/services/knAdBase.h"
#include "framework/services/knAds.h"
#include "game/model/Config.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"

void Ads::Update(float dt) {
    AdsSaveData& counters = SaveData::Main->ads;
    if (const int day = _GetDay(); day != counters.current_day) {
        counters.Reset();
        // Must follow `Reset`, which also sets the day back to 0.
        counters.current_day = day;
    }

    if (knTest::TestMode || (GMGame::Get && GMGame::Get->GetState() == GameState::Playing))
        _play_seconds_since_last_ad += dt;

    _LoadIfNeeded(knAdType::Rewarded);
}

int Ads::_GetDay() {
    return knGenerics::Get->GetLocalDateTime().year_day;
}

void Ads::_LoadIfNeeded(knAdType type) {
    if (type != knAdType::Rewarded)
        return;

    knAdBase* ad = knAds::Get->Ad(type);
    // An ad that is ready or on its way is left alone, so repeated updates don't start a second
    // load.
    if (const knAdState state = ad->_GetState(); state == knAdState::LoadedAd || state == knAdState::LoadingAd)
        return;

    // A limit of 0 means no limit.
    const int limit = Config::GetParam(Config::REWARDED_ADS_PER_DAY);
    if (limit == 0 || SaveData::Main->ads.rewarded_ads_viewed_today < limit)
        ad->Load();
}

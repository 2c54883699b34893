/*
 * Ties three members to their save keys and resets those same three, leaving the counts of this
 * run alone.
 */
#include "game/model/RateUsData.h"

RateUsData::RateUsData() {
    _AddField("Rate", rated);
    _AddField("LevelsToCompleteUntilDisplay", levels_to_complete_until_display);
    _AddField("RefusedForever", refused_forever);
}

void RateUsData::Clear() {
    rated = false;
    levels_to_complete_until_display = LEVELS_BEFORE_FIRST_DISPLAY;
    refused_forever = false;
}

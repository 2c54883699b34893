/*
 * Makes a rewarded and an interstitial ad but no banner, and claims the messages that begin with
 * either popup's prefix.
 */
#include "framework/services/knAdsSim.h"

#include "framework/services/knAdSim.h"

bool knAdsSim::UICallback(const std::string& message) {
    if (!message.starts_with(knAdSim::REWARDED_POPUP) && !message.starts_with(knAdSim::INTERSTITIAL_POPUP))
        return false;
    // Each simulated ad gets the message, whichever prefix it has.
    for (knAdBase* ad : GetAds())
        if (auto* simulated = dynamic_cast<knAdSim*>(ad))
            simulated->AdPopupCallback(message);
    return true;
}

void knAdsSim::_CreateAds() {
    _rewarded = std::make_unique<knAdSim>(knAdType::Rewarded);
    _interstitial = std::make_unique<knAdSim>(knAdType::Interstitial);
}

/*
 * Exchanges texts with an ad adapter in the shell. Send puts commands on the channel named by
 * GetName, and Event takes the replies and hands each to the ad whose type it names. Replies to
 * operations are stored in that ad until it checks them, while a reward is given at once.
 */
#include "framework/services/knAdsPlatform.h"

#include "framework/core/knGame.h"
#include "framework/services/knAdPlatform.h"

namespace {

// Lets a reply leave out its trailing texts: a missing one reads as empty instead of reaching past
// the end.
std::string TextAt(const std::vector<std::string>& texts, std::size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}

} // namespace

void knAdsPlatform::Init() {
    _Log("Constructor");
    std::vector<std::string> texts{"global_init"};
    // The adapter gets the parameters as a second text, or just the command if there are none.
    if (std::string params = GetGlobalInitParams(); !params.empty())
        texts.push_back(std::move(params));
    Send(texts);
}

void knAdsPlatform::UpdateConsent() {
    Send({"update_consent"});
}

void knAdsPlatform::SetAppMuted(bool muted) {
    Send({"app_muted", muted ? "true" : "false"});
}

void knAdsPlatform::OpenDebugMenu() {
    Send({"debug_menu"});
}

void knAdsPlatform::Event(const std::vector<std::string>& arguments) {
    const std::string event = TextAt(arguments, 0);
    // The order is event, subject, result, network. The first two are required, and the check also
    // makes the access to arguments[1] below valid.
    if (arguments.size() < 2) {
        _Log("Unhandled ad event: %s (%d)", event.c_str(), static_cast<int>(arguments.size()));
        return;
    }
    const std::string& subject = arguments[1];
    const std::string result = TextAt(arguments, 2);
    const std::string network = TextAt(arguments, 3);
    _Log("received %s for %s (%s,%s)", event.c_str(), subject.c_str(), result.c_str(), network.c_str());

    // Concerns the whole provider, so it is handled before the subject is looked up as an ad type.
    if (event == "global_inited") {
        SetInited();
        knAdBase::Analytics("none", event, subject, GetAnalyticsName());
        return;
    }

    knAdPlatform* ad = _FindAd(subject);
    if (!ad)
        _Log("no ad found for param: %s (msg=%s)", subject.c_str(), event.c_str());
    else if (event == "inited")
        ad->_SetInited(result);
    else if (event == "loaded")
        ad->_SetLoaded(result, network);
    else if (event == "showed")
        ad->_SetShowed(result);
    else if (event == "closed")
        ad->_SetClosed(result);
    else if (event == "reward")
        ad->GiveReward();
    else
        _Log("Received %s, how to handle it?", event.c_str());
}

void knAdsPlatform::Send(const std::vector<std::string>& texts) const {
    knGame::CallToPlatform(GetName(), texts);
}

void knAdsPlatform::_CreateAds() {
    _Log("CreateAds");
    _rewarded = std::make_unique<knAdPlatform>(knAdType::Rewarded, this);
    _interstitial = std::make_unique<knAdPlatform>(knAdType::Interstitial, this);
}

// Compares with the same type texts that the ads send in their commands. Only the two types made
// in _CreateAds are tried, so a reply for a banner finds nothing.
knAdPlatform* knAdsPlatform::_FindAd(const std::string& type) const {
    // The cast gives null if there is no ad yet, which the caller checks.
    for (const knAdType candidate : {knAdType::Rewarded, knAdType::Interstitial})
        if (type == knAdBase::AdTypeStr(candidate))
            return dynamic_cast<knAdPlatform*>(Ad(candidate));
    return nullptr;
}

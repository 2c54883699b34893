/*
 * Handles, on the main thread, the platform messages that CallFromPlatform has queued. _Dispatch
 * picks the service by the message's name and hands it the texts, or logs an error for a name it
 * does not know. The origin of a notification is held back instead: _Dispatch stores it with a
 * countdown, and _UpdateNotificationOrigin sends it to analytics once that has run out.
 */
#include "framework/core/knGame.h"
#include "framework/services/knAds.h"
#include "framework/services/knAdsPlatform.h"
#include "framework/services/knAnalytics.h"
#include "framework/services/knConfig.h"
#include "framework/services/knConsent.h"
#include "framework/services/knGPG.h"
#include "framework/services/knNotifications.h"

namespace {

constexpr float NOTIFICATION_ORIGIN_DELAY = 3;

void ReportShellLog(std::string line) {
    // Only the first colon gets a space after it: "tag:a:b" is reported as "tag: a:b".
    if (const std::size_t colon = line.find(':'); colon != std::string::npos)
        line.insert(colon + 1, " ");
    knLog::Report("Platform", "%s", line.c_str());
}

void SendToAdProvider(const std::string& name, const knGame::Texts& texts) {
    // The cast also gives null for a provider that is not a knAdsPlatform, so that case is logged
    // as unfound too.
    if (auto* provider = dynamic_cast<knAdsPlatform*>(knAds::Get->GetProvider(name)))
        provider->Event(texts);
    else
        knLog::Error("knAds: unfound %s", name.c_str());
}

void RecordEvent(const std::string& event, const std::string& key, const std::string& value) {
    if (knAnalytics::Get)
        knAnalytics::Get->AddEvent(event, key, value);
}

} // namespace

void knGame::_Dispatch(const std::string& name, const Texts& texts) {
    // The queue is the engine's, and may outlive the application and its services.
    if (!Get || !Get->_scene)
        return;

    const std::string first = texts.empty() ? std::string() : texts.front();
    if (name == "log") {
        ReportShellLog(first);
    } else if (name == "notificationorigin") {
        // An origin that arrives during the countdown replaces the waiting one and starts the
        // delay afresh, so one event is sent for the two.
        _notification_origin = first;
        _notification_origin_delay = NOTIFICATION_ORIGIN_DELAY;
    } else if (name == "notificationregister") {
        knNotifications::Get->Registered(first);
    } else if (name == "share_component") {
        RecordEvent("share_component", "info", first);
    } else if (name == "knConsent") {
        knConsent::Get->CallFromPlatform(texts);
    } else if (name.starts_with("knAds")) {
        // The prefix only brings the message here; the full name selects the provider.
        SendToAdProvider(name, texts);
    } else if (name == "knConfig") {
        if (knConfig::Get)
            knConfig::Get->ConfigReceivedEvent(first);
    } else if (name == "knGPG") {
        knGPG::Get->EventFromPlatform(texts);
    } else {
        knLog::Error("not implemented call from platform (%s)", name.c_str());
    }
}

void knGame::_UpdateNotificationOrigin(float dt) {
    if (_notification_origin_delay <= 0)
        return;
    // Clamping makes the countdown end on exactly 0, which the next test relies on: with 0.02 left
    // and a dt of 0.03 it gives 0, not -0.01.
    _notification_origin_delay = std::max(_notification_origin_delay - dt, 0.0f);
    // This is reached once per countdown, as the guard above returns from then on. The exchange
    // also leaves the stored origin empty for the next one.
    if (_notification_origin_delay == 0)
        RecordEvent("notification_origin", "origin", std::exchange(_notification_origin, {}));
}

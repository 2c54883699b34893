/*
 * Sends the shell one-word requests over one channel and turns its replies into analytics and ad
 * updates. The first Update sends "init" if the game's predicate allows it. Replies arrive later
 * in CallFromPlatform, where the two form outcomes go through _OnFormResult and "loaded" refreshes
 * the user property alone. The status is not stored here: every query asks knShell afresh, and
 * analytics, ads and shell are each checked for presence before use.
 */
#include "framework/services/knConsent.h"

#include "framework/core/knGame.h"
#include "framework/core/knShell.h"
#include "framework/services/knAds.h"
#include "framework/services/knAnalytics.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* CHANNEL = "knConsent";
constexpr const char* EVENT = "consent";
constexpr const char* PROPERTY = "consent";
constexpr int PROPERTY_SLOT = 1;

struct StatusValue {
    std::string_view status;
    int value;
};

// Pairs the shell's status texts with the numbers reported to analytics. 15 is left out because it
// stands for no status: _GetAnalyticsDimensionValue picks it from the predicate.
constexpr StatusValue STATUS_VALUES[] = {
    {"NOT_REQUIRED", 10},        {"REQUIRED", 11}, {"OBTAINED_FULL_CONSENT", 12},
    {"OBTAINED_NO_CONSENT", 13}, {"UNKNOWN", 14},  {"INTERNAL_ERROR", 16},
};
constexpr int VALUE_NOT_ASKED = 15;
constexpr int VALUE_OTHER_STATUS = 17;

void Send(const std::string& request) {
    knGame::CallToPlatform(CHANNEL, request);
}

} // namespace

// The predicate is static and would outlive the manager. An instance that is not the registered
// one leaves it alone.
knConsent::~knConsent() {
    if (Get == this)
        _must_ask = nullptr;
}

void knConsent::Install() {
    knManager::Install();
    knAnalytics::CreateUserProperty(PROPERTY_SLOT, PROPERTY);
}

void knConsent::Update(float /*dt*/) {
    // The flag is set before the predicate is asked, so this happens in the first frame only. If
    // the predicate says no then, later frames do not ask again.
    if (!std::exchange(_initial_show_done, true) && _MustAsk())
        _Init();
}

std::string knConsent::GetStatus() const {
    return knShell::Get ? knShell::Get->GetConsentStatus() : std::string();
}

bool knConsent::GdprApplies() const {
    return knShell::Get && knShell::Get->GdprApplies();
}

// _force is set by the debug page's checkbox. It changes this answer only, not the status or
// GdprApplies.
bool knConsent::DidntConsentAndNeedIt() const {
    return _force || (knShell::Get && knShell::Get->DidntConsentAndNeedIt());
}

void knConsent::ForceShow() {
    Send("force_show");
}

void knConsent::Clear() {
    Send("clear");
}

void knConsent::DEBUG_Reset() {
    Send("reset");
}

void knConsent::DEBUG_ShowValues() {
    Send("show_values");
}

void knConsent::CallFromPlatform(const std::vector<std::string>& texts) {
    // nbTexts is a minimum that counts the message itself, and it is checked before texts[0] is
    // read. A known message that is too short matches nothing: {"form_dismissed"} alone ends in
    // the error branch.
    const auto is = [&](std::string_view message, std::size_t nbTexts) {
        return texts.size() >= nbTexts && texts[0] == message;
    };
    if (is("form_dismissed", 2)) {
        _OnFormResult("dismissed_" + texts[1]);
    } else if (is("form_not_required", 1)) {
        _OnFormResult(texts[0]);
    } else if (is("loaded", 1)) {
        _SetAnalyticsDimension();
    } else if (is("analytics", 3)) {
        if (knAnalytics::Get)
            knAnalytics::Get->AddEvent(EVENT, "event", texts[1], "status", texts[2]);
    } else {
        knLog::Error("unhandled knConsent CallFromPlatform");
    }
}

// The predicate outranks the status: where the game does not want the question asked, the value is
// 15 even if the shell reports "REQUIRED", which would otherwise give 11. A text outside the
// table, such as the empty one returned without a shell, gives 17.
int knConsent::_GetAnalyticsDimensionValue() const {
    const std::string status = GetStatus();
    if (!_MustAsk())
        return VALUE_NOT_ASKED;
    const auto found = std::ranges::find(STATUS_VALUES, status, &StatusValue::status);
    return found != std::end(STATUS_VALUES) ? found->value : VALUE_OTHER_STATUS;
}

void knConsent::ImGui() {
    ImGui::Text("Status: %s", GetStatus().c_str());
    ImGui::Text("InitialShowDone: %d", _initial_show_done);
    ImGui::Text("GDPR Applies: %d", GdprApplies());
    ImGui::Text("Didnt Consent and Need It: %d", DidntConsentAndNeedIt());
    ImGui::SameLine();
    ImGui::Checkbox("FORCE", &_force);
    ImGui::Text("AnalyticsDimensionValue: %d", _GetAnalyticsDimensionValue());

    if (ImGui::Button("Reset (DEBUG)"))
        DEBUG_Reset();
    ImGui::SameLine();
    if (ImGui::Button("Show Again"))
        ForceShow();
    ImGui::SameLine();
    if (ImGui::Button("Clear"))
        Clear();
    ImGui::SameLine();
    if (ImGui::Button("Show Internal Values"))
        DEBUG_ShowValues();

    ImGui::TextUnformatted("Must Ask Cbk:");
    ImGui::SameLine();
    if (_must_ask)
        ImGui::Text("%d", _must_ask());
    else
        ImGui::TextUnformatted("(no cbk)");
}

void knConsent::_Init() {
    Send("init");
}

// Analytics gets the event and the new property first. The ads then learn of the new consent
// before the loaded ones are dropped, so keep UpdateConsent ahead of UnloadAll.
void knConsent::_OnFormResult(const std::string& result) {
    const std::string status = GetStatus();
    if (knAnalytics::Get)
        knAnalytics::Get->AddEvent(EVENT, "form", result, "status", status);
    _SetAnalyticsDimension();
    if (knAds::Get) {
        knAds::Get->UpdateConsent();
        // They were loaded under the old consent.
        knAds::Get->UnloadAll();
    }
}

void knConsent::_SetAnalyticsDimension() const {
    if (knAnalytics::Get)
        knAnalytics::Get->SetUserProperty(PROPERTY, _GetAnalyticsDimensionValue());
}

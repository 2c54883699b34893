/*
 * Draws the debug pages for the ads manager and its providers. The manager's page draws each
 * provider, a provider draws a row for each ad, and a mediation provider adds the pages of its
 * sub-providers. The buttons act on the live ads while the page is being drawn, and the row's
 * controls depend on the state the ad reports. Everything is redrawn on each call, so pushes and
 * pops of IDs and styles must stay balanced on every path.
 */
#include "framework/core/knGame.h"
#include "framework/core/knRandom.h"
#include "framework/debug/knDebug.h"
#include "framework/services/knAds.h"
#include "framework/services/knAdsMultiProvider.h"

#include <imgui.h>

namespace {

const ImVec4 GREEN{0.2f, 1.0f, 0.2f, 1.0f};
const ImVec4 BLUE{0.2f, 0.2f, 1.0f, 1.0f};
const ImVec4 RED{1.0f, 0.2f, 0.2f, 1.0f};
const ImVec4 GREY{0.7f, 0.7f, 0.7f, 1.0f};
const ImVec4 TYPE_COLOUR{0.2f, 0.45f, 0.9f, 1.0f};

constexpr float DETAIL_RIGHT_MARGIN = 10;
constexpr float LOG_ROUNDING = 2;
constexpr float LOG_STAMP_WIDTH = 40;
constexpr float MANAGER_LOG_HEIGHT = 100;
constexpr float PROVIDER_LOG_HEIGHT = 150;

// The forcing buttons run an ad's machine with frames this long, to take it past its waits.
constexpr float RECOVERY_JUMP = 30;
constexpr float TIMEOUT_JUMP = 120;

// The invented network names run from "mediation0" to "mediation19".
constexpr unsigned NB_FAKE_NETWORKS = 20;

const ImVec4& StateColour(knAdState state) {
    switch (state) {
    case knAdState::Disabled:
    case knAdState::Failure:
        return RED;
    case knAdState::Initializing:
    case knAdState::LoadingAd:
    case knAdState::ShowingAd:
        return BLUE;
    case knAdState::Initialized:
    case knAdState::LoadedAd:
        return GREEN;
    // Leaves ToInitialize, LaunchedAd and ShowedAd grey.
    default:
        return GREY;
    }
}

// Errors are shown for a failed ad and extra information for a loaded one; for a platform ad that
// is its network. An empty text means that the row gets no second line.
std::string Detail(const knAdBase& ad) {
    if (ad._GetState() == knAdState::Failure)
        return ad.DEBUG_Errors();
    return ad._GetState() == knAdState::LoadedAd ? ad.DEBUG_ExtraInfo() : std::string();
}

/// Lists the stored log lines to which `shown` gives a text.
void DrawLogs(float height, const std::function<std::optional<std::string>(const knDebugLogs::LogLine&)>& shown) {
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, LOG_ROUNDING);
    if (ImGui::BeginChild("logs", {0, height}, true)) {
        ImGui::Columns(2, "cols");
        ImGui::SetColumnWidth(0, LOG_STAMP_WIDTH);
        for (const knDebugLogs::LogLine* line : knDebug::Get->GetLogStore().GetLogs({})) {
            // A line without a text takes up no row, so both columns stay in step.
            if (const auto text = shown(*line)) {
                ImGui::Text("%d", line->stamp);
                ImGui::NextColumn();
                ImGui::TextUnformatted(text->c_str());
                ImGui::NextColumn();
            }
        }
        // Ends the two-column layout before the child window closes.
        ImGui::Columns(1);
        // Keeps the end of the list in view by lining up the window's bottom with the last row on
        // each draw.
        ImGui::SetScrollHereY(1);
    }
    // ImGui wants EndChild even when BeginChild returned false, so it stands outside the
    // condition.
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

} // namespace

void knAds::ImGui() {
    if (ImGui::Button("Cycle Force Ads"))
        DEBUG_CycleForceAdState();
    ImGui::SameLine();
    if (_forced_state)
        ImGui::Text("Ad state set to (%s) %d", knAdBase::_state_to_str(*_forced_state),
                    static_cast<int>(*_forced_state));
    else
        ImGui::TextUnformatted("Not forcing state");
    ImGui::Checkbox("Logs", &_show_logs);

    ImGui::Separator();
    _ImGuiProviders();
    ImGui::Separator();

    if (!_show_logs)
        return;
    ImGui::TextUnformatted("knAds logs");
    DrawLogs(MANAGER_LOG_HEIGHT, [](const knDebugLogs::LogLine& line) -> std::optional<std::string> {
        // Takes lines from every category that begins with "knAd", but not empty ones or those
        // whose text starts with a bracket.
        if (!line.category.starts_with("knAd") || line.text.empty() || line.text.starts_with('['))
            return std::nullopt;
        return line.category + ":" + line.text;
    });
}

void knAds::_ImGuiProviders() {
    ImGui::TextUnformatted(" = Providers = ");
    // Goes by index because both the active mark and Activate need it. Activate changes the
    // current index but not the list, so the loop can go on after a click.
    for (int index = 0; index < std::ssize(_providers); ++index) {
        knAdsProvider& provider = *_providers[index];
        // Buttons with the same label occur under several providers; the name keeps their IDs
        // apart.
        ImGui::PushID(provider.GetName().c_str());
        if (index == _current_provider)
            ImGui::TextColored(GREEN, "(active)");
        else if (ImGui::SmallButton("Set Active"))
            Activate(index);
        ImGui::SameLine();
        provider.ImGui(_show_logs);
        ImGui::PopID();
    }
}

void knAdsMultiProvider::ImGui(bool showLogs) {
    // A collapsed header ends only the base's drawing, so the sub-providers below are still
    // listed.
    knAdsProvider::ImGui(showLogs);
    ImGui::Indent();
    for (const auto& provider : _sub_providers)
        provider->ImGui(showLogs);
    ImGui::Unindent();
}

void knAdsProvider::ImGui(bool showLogs) {
    const std::string name = GetName();
    // Returns before PushID, so a collapsed header leaves nothing to pop.
    if (!ImGui::CollapsingHeader(name.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
        return;
    ImGui::PushID(name.c_str());
    if (ImGui::SmallButton("Open Debug"))
        OpenDebugMenu();
    ImGui::SameLine();
    ImGui::Text("Active: %d, Global Inited: %d", _active, _inited);
    for (knAdBase* ad : GetAds())
        _ImGuiRow(*ad);
    if (showLogs)
        _ImGuiLogs();
    ImGui::PopID();
}

// Offers two buttons that answer in the adapter's place. The texts follow the order in which
// knAdsPlatform::Event reads them: event, type, result, network. For an ad operation, any result
// other than ErrorSuccess is stored as a failure.
void knAdsProvider::ImGuiAd(const std::string& type, const std::string& event, const std::string& extra) const {
    if (ImGui::SmallButton("ok"))
        _ReplyComplex(0, GetName(), event, type, knAdBase::ErrorSuccess, extra);
    ImGui::SameLine();
    if (ImGui::SmallButton("FAIL"))
        _ReplyComplex(0, GetName(), event, type, "ErrorDebug", extra);
}

void knAdsProvider::_ImGuiRow(knAdBase& ad) const {
    // Rows share button labels such as "ForceLoad", so the ad's type keeps their IDs apart within
    // a provider.
    ImGui::PushID(static_cast<int>(ad.GetType()));
    // Prints at most the first three characters of the type, which keeps the rows narrow.
    ImGui::TextColored(TYPE_COLOUR, "%.3s", ad.AdTypeStr());
    ImGui::SameLine();
    ImGui::TextColored(StateColour(ad._GetState()), "%12s", knAdBase::_state_to_str(ad._GetState()));
    ImGui::SameLine();
    ImGui::Text("%.1f", ad.GetTimeInState());
    ImGui::SameLine();
    _ImGuiControls(ad);

    if (const std::string detail = Detail(ad); !detail.empty()) {
        ImGui::Indent();
        ImGui::PushTextWrapPos(ImGui::GetWindowWidth() - DETAIL_RIGHT_MARGIN);
        ImGui::TextUnformatted(detail.c_str());
        ImGui::PopTextWrapPos();
        ImGui::Unindent();
    }
    ImGui::PopID();
}

// Expects the cursor to be on the ad's row after a SameLine. Each state gets the buttons that can
// move the ad on from it; Initializing and LoadingAd have some only with manual replies and
// otherwise fall through to the last branch.
void knAdsProvider::_ImGuiControls(knAdBase& ad) const {
    const knAdState state = ad._GetState();
    if (state == knAdState::Failure) {
        // Recovery goes through the ad's normal Update with one 30-second frame, not by setting a
        // state.
        if (ImGui::SmallButton("ForceRecover"))
            ad.Update(RECOVERY_JUMP);
    } else if (state == knAdState::Initializing && DEBUG_ManualReplies()) {
        ImGuiAd(ad.AdTypeStr(), "inited", {});
    } else if (state == knAdState::Initialized) {
        if (ImGui::SmallButton("ForceLoad"))
            ad.Load();
    } else if (state == knAdState::LoadingAd && DEBUG_ManualReplies()) {
        // A number is drawn on every pass while this row is shown, and the one from the pass of
        // the click is sent. For example, 47 % 20 gives "mediation7".
        ImGuiAd(ad.AdTypeStr(), "loaded",
                knFormat("mediation%u", knRandom::Global->ExtractNumber() % NB_FAKE_NETWORKS));
    } else if (state == knAdState::LoadedAd) {
        if (ImGui::SmallButton("ForceShow"))
            ad.Show();
        ImGui::SameLine();
        if (ImGui::SmallButton("Unload"))
            ad.Unload();
    } else if (state == knAdState::LaunchedAd || state == knAdState::ShowingAd) {
        // LaunchedAd and ShowingAd both wait for something, so one 120-second frame serves both;
        // only the label differs.
        if (ImGui::SmallButton(state == knAdState::LaunchedAd ? "ForceLaunched" : "ForceShowed"))
            ad.Update(TIMEOUT_JUMP);
    } else {
        // Ends the row.
        ImGui::TextUnformatted("");
    }
}

void knAdsProvider::_ImGuiLogs() const {
    // Lines of all providers share one category, so the prefix picks out this provider's. It is
    // cut off because the lines already stand under the provider's name.
    const std::string prefix = _LogPrefix();
    DrawLogs(PROVIDER_LOG_HEIGHT, [&](const knDebugLogs::LogLine& line) -> std::optional<std::string> {
        if (line.category != LOG_CATEGORY || !line.text.starts_with(prefix))
            return std::nullopt;
        return line.text.substr(prefix.size());
    });
}

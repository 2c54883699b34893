/*
 * Draws a debug page for trying out notifications. The buttons first choose a name and channel,
 * kept in _trial, and the launch, cancel and remove buttons then act on that choice. _last_action
 * records what was pressed, which is the visible effect here, as the requests themselves do
 * nothing on this platform.
 */
#include "framework/services/knNotifications.h"

#include "framework/core/knLoc.h"

#include <imgui.h>

void knNotifications::ImGui() {
    _ImGuiChooseTrial();
    ImGui::Separator();
    _ImGuiLaunch();

    if (ImGui::Button("Cancel Notif")) {
        _last_action = "cancel " + _trial.name;
        Cancel(_trial.name);
    }
    if (ImGui::Button("Remove Notif")) {
        _last_action = "remove " + _trial.name;
        Remove(_trial.name);
    }
    ImGui::Text("Last action: %s", _last_action.c_str());
    ImGui::Text("Notif name: %s\nNotif channel: %s", _trial.name.c_str(), _trial.channel_id.c_str());
    if (ImGui::Button("Ask Permission (only works if not already done)"))
        AskPermissions([](const std::string&) {});
}

void knNotifications::_ImGuiChooseTrial() {
    // Empty braces bring back the member defaults, "test" for all three.
    if (ImGui::Button("Set notif name/channel: test/test"))
        _trial = {};
    if (ImGui::Button("Set notif name/channel: daily/daily"))
        _trial = {"daily", "daily", knLoc::Get->GetText("daily_packs")};
    if (ImGui::Button("Set notif name/channel: chest/coins"))
        _trial = {"chest", "coins", knLoc::Get->GetText("chest_notif_desc")};
}

void knNotifications::_ImGuiLaunch() {
    ImGui::TextUnformatted("Launch: ");
    for (const int delay : {1, 5}) {
        ImGui::SameLine();
        if (ImGui::Button(knFormat("%d sec", delay).c_str())) {
            // The line shown as the last action is also the notification's text: 5 seconds with
            // the daily choice gives "5 daily/daily".
            _last_action = knFormat("%d %s/%s", delay, _trial.name.c_str(), _trial.channel_id.c_str());
            Set(_trial.name, delay, _last_action, _trial.channel_id, _trial.channel_name);
        }
    }
}

/*
 * Turns calls into text commands for the shell and its replies back into calls on knCloudSave and
 * knAchievements. SaveGame and LoadGame raise a flag and return at once; the matching "Saved" or
 * "Loaded" reply reaches EventFromPlatform later, and SavingCompleted or LoadingCompleted passes
 * on the result and lowers the flag. An empty error text means success throughout. Snapshot bytes
 * travel as Base64, since the channel carries texts.
 */
#include "framework/services/knGPG.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"
#include "framework/debug/knDebug.h"
#include "framework/services/knAchievements.h"
#include "framework/services/knBase64.h"
#include "framework/services/knCloudSave.h"

#include <imgui.h>

namespace {

constexpr const char* CHANNEL = "knGPG";
constexpr const char* MISSING_PARAMS = "missing params";
constexpr const char* INVALID_DATA = "invalid data";

std::string SnapshotName(const std::string& name) {
    return name.empty() ? "save" : name;
}

/// Reports a reply of fewer than `count` texts.
bool HasTexts(const std::vector<std::string>& arguments, std::size_t count) {
    if (arguments.size() < count)
        knLog::Error("%s", MISSING_PARAMS);
    return arguments.size() >= count;
}

} // namespace

void knGPG::Install() {
    knManager::Install();
    Send({"Install"});
    if (knDebug::Get)
        knDebug::Get->AddDebug(
            "knGPG", [this] { ImGui(); }, "knLibs", true);
}

void knGPG::Connect() {
    Send({"Connect"});
}

void knGPG::Disconnect() {
    knLog::Error("Not possible with GPG");
}

// The message does not follow the parameter order: name, encoded bytes, description, then progress
// before count. The shell reads them by position, so the order here has to match its module.
void knGPG::SaveGame(const engine::Bytes& bytes, const std::string& description, int count, float progress,
                     const std::string& name) {
    // Raised before the command leaves, so that a reply arriving during the call would still find
    // it set and lower it.
    _saving = true;
    Send({"SaveGame", SnapshotName(name), knBase64::Encode(bytes), description, knGenerics::to_string(progress),
          knGenerics::to_string(count)});
}

void knGPG::LoadGame(const std::string& name) {
    _loading = true;
    Send({"LoadGame", SnapshotName(name)});
}

// knCloudSave hears of the result first, so IsLoading still answers true during that call. Without
// a knCloudSave the blocks are dropped, but the flag is lowered all the same.
void knGPG::LoadingCompleted(const knCloudBlocks& blocks, const std::string& error) {
    if (knCloudSave::Get)
        knCloudSave::Get->LoadingCompleted(blocks, error);
    _loading = false;
}

void knGPG::SavingCompleted(const std::string& error) {
    if (knCloudSave::Get)
        knCloudSave::Get->SavingCompleted(error);
    _saving = false;
}

// The first text names the reply and the rest are its arguments. The counts given to HasTexts
// include that name, so "AchievementDesc" with its three arguments needs 4.
void knGPG::EventFromPlatform(const std::vector<std::string>& arguments) {
    if (!HasTexts(arguments, 1))
        return;
    const std::string& reply = arguments[0];
    if (reply == "Saved") {
        _OnSaved(arguments);
    } else if (reply == "Loaded") {
        _OnLoaded(arguments);
    } else if (reply == "connected") {
        _OnConnected(arguments);
    } else if (reply == "AchievementDesc") {
        if (knAchievements::Get && HasTexts(arguments, 4))
            knAchievements::Get->_AchievementDesc(arguments[1], arguments[2], arguments[3]);
    } else if (reply == "AchievementsFetched") {
        if (knAchievements::Get)
            knAchievements::Get->_PlatformDataLoaded();
    } else {
        knLog::Error("unknown knGPG::EventFromPlatform: %s", reply.c_str());
    }
}

// Static, so that other services can send commands over this channel without an instance, as
// knLeaderboards does.
void knGPG::Send(const std::vector<std::string>& texts) {
    knGame::CallToPlatform(CHANNEL, texts);
}

void knGPG::ImGui() {
    ImGui::Text("Connected: %d", _connected);
    ImGui::Text("IsLoading: %d", _loading);
    ImGui::Text("IsSaving: %d", _saving);
    if (ImGui::Button("Open Saves UI"))
        Send({"OpenSavesUI"});
}

// A broken "Saved" or "Loaded" still ends its request, as a failure: nothing else ever would, and the cloud would take
// no save for the rest of the run.
void knGPG::_OnSaved(const std::vector<std::string>& arguments) {
    SavingCompleted(HasTexts(arguments, 2) ? arguments[1] : MISSING_PARAMS);
}

// The error is looked at first because a failed load need not carry data: {"Loaded", "some error"}
// is complete with two texts. With an empty error the third text must be there and decode as
// Base64, and it becomes the single block handed on.
void knGPG::_OnLoaded(const std::vector<std::string>& arguments) {
    if (arguments.size() > 1 && !arguments[1].empty())
        LoadingCompleted({}, arguments[1]);
    else if (!HasTexts(arguments, 3))
        LoadingCompleted({}, MISSING_PARAMS);
    else if (const auto block = knBase64::Decode(arguments[2]))
        LoadingCompleted({*block}, {});
    else
        LoadingCompleted({}, INVALID_DATA);
}

void knGPG::_OnConnected(const std::vector<std::string>& arguments) {
    if (!HasTexts(arguments, 2))
        return;
    // Any text other than exactly "true" counts as not connected. The flag is set before
    // knAchievements is told, so IsConnected is already up to date during that call.
    _connected = arguments[1] == "true";
    if (knAchievements::Get)
        knAchievements::Get->Connected();
}

/*
 * Passes saves and loads to the backend and its results back to the game. A load either starts at
 * once or stays pending until Update finds the backend ready, and LoadingCompleted then hands the
 * blocks to the stored callback. The manager installs and uninstalls its backend along with
 * itself. Problems for the player are kept as a text or as the unsupported flag, and steps are
 * reported to analytics if it exists.
 */
#include "framework/services/knCloudSave.h"

#include "framework/core/knLoc.h"
#include "framework/debug/knDebug.h"
#include "framework/services/knAnalytics.h"

#include <imgui.h>

#include <utility>

namespace {

constexpr const char* UNSUPPORTED_TEXT = "csnotsupported";

} // namespace

void knCloudSave::Install() {
    knManager::Install();
    // Tells SetBackend that a backend which arrives later has to be installed there.
    _installed = true;
    if (_backend)
        _backend->Install();
    if (knDebug::Get)
        knDebug::Get->AddDebug(
            "knCloudSave", [this] { ImGui(); }, "knLibs", true);
}

void knCloudSave::Uninstall() {
    _installed = false;
    if (_backend)
        _backend->Uninstall();
}

void knCloudSave::Update(float dt) {
    if (!_backend)
        return;
    if (_load_pending && _backend->IsReady()) {
        _load_pending = false;
        // The member is copied into the parameter and then moved back into place, so the callback
        // is still there when the result comes.
        _LoadFromCloud(_load_callback, true);
    }
    _backend->Update(dt);
}

void knCloudSave::SetBackend(std::unique_ptr<knCloudSaveInterface> backend) {
    // The old backend has to be uninstalled before the assignment below destroys it.
    if (_installed && _backend)
        _backend->Uninstall();
    _backend = std::move(backend);
    if (_installed && _backend)
        _backend->Install();
}

void knCloudSave::SaveToCloud(const engine::Bytes& bytes, float progress, int count) {
    // The upload is described in the player's language; the next save goes up instead, as when the backend is busy.
    const bool hasTexts = knLoc::Get && knLoc::Get->IsTableRead();
    // The support check stands last because it needs a backend and leaves an error for the player.
    // A save dropped for one of the other reasons leaves the last error as it was.
    if (!_backend || !_backend->IsReady() || !hasTexts || !_CheckSupported())
        return;
    SetLastError({});
    _backend->SaveToCloud(bytes, progress, count);
    _Event("save");
}

void knCloudSave::LoadingCompleted(const knCloudBlocks& blocks, const std::string& error) {
    _Event(error.empty() ? "loaded" : "load_error", error);
    // Taken out first, because the callback may ask for another load.
    if (const LoadCallback callback = std::exchange(_load_callback, nullptr))
        callback(blocks, error.empty());
}

void knCloudSave::SavingCompleted(const std::string& error) {
    _Event(error.empty() ? "saved" : "save_error", error);
    // Only a failed save leaves its text here. A failed load is told to the callback instead.
    if (!error.empty())
        SetLastError(error);
}

void knCloudSave::Connect() {
    SetLastError({});
    if (_backend)
        _backend->Connect();
}

void knCloudSave::Disconnect() {
    SetLastError({});
    if (_backend)
        _backend->Disconnect();
}

std::string knCloudSave::GetLocId() const {
    return _backend ? _backend->GetLocId() : std::string();
}

void knCloudSave::ImGui() {
    if (ImGui::Button("Force Load"))
        LoadFromCloud([](const knCloudBlocks&, bool) {});
}

bool knCloudSave::_LoadFromCloud(LoadCallback callback, bool late) {
    // Tested before anything is stored, so a refused request does not replace the callback of the
    // load under way.
    if (!_backend || _backend->IsLoading())
        return false;
    SetLastError({});
    _load_callback = std::move(callback);

    // Loading is already ruled out, so the backend is either not connected or busy saving. Update
    // tries again once that is over.
    if (!_backend->IsReady()) {
        _load_pending = true;
        _Event("load_when_ready");
        return true;
    }
    if (!_CheckSupported())
        return false;
    _backend->LoadFromCloud();
    _Event(late ? "late_load" : "load");
    return true;
}

std::string knCloudSave::GetLastError() const {
    // The flag takes precedence over a stored text, and this branch needs knLoc to exist.
    return _unsupported ? knLoc::Get->GetText(UNSUPPORTED_TEXT) : _last_error;
}

void knCloudSave::SetLastError(std::string error) {
    _last_error = std::move(error);
    // Even an empty text lifts the unsupported state, so _LoadFromCloud has to call this before
    // _CheckSupported, not after.
    _unsupported = false;
}

bool knCloudSave::_CheckSupported() {
    const bool supported = _backend->IsSupported();
    if (!supported)
        _unsupported = true;
    return supported;
}

void knCloudSave::_Event(const std::string& name, const std::string& parameter) {
    if (knAnalytics::Get)
        knAnalytics::Get->AddEvent("cloud_save_" + name, knAnalytics::ParamInfo, parameter);
}

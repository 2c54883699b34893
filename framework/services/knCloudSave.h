#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/services/knCloudSaveInterface.h"

#include <functional>
#include <memory>

/// Sends the save to the cloud and fetches the cloud's copies, through a backend. Without one, as it starts out, every
/// request is dropped.
class knCloudSave : public knManager, public knSingleton<knCloudSave> {
public:
    using LoadCallback = std::function<void(const knCloudBlocks& blocks, bool success)>;

    knCloudSave() : knSingleton(this) {}

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;

    /// Before or after `Install`.
    void SetBackend(std::unique_ptr<knCloudSaveInterface> backend);
    knCloudSaveInterface* GetBackend() const { return _backend.get(); }

    /// Dropped, not queued, unless the backend is ready and the texts are there, which a save written during loading
    /// comes before.
    void SaveToCloud(const engine::Bytes& bytes, float progress, int count);

    /// Waits for the backend to be ready if need be; a later request takes the place of a waiting one. False when the
    /// request was not taken.
    bool LoadFromCloud(LoadCallback callback) { return _LoadFromCloud(std::move(callback), false); }
    bool IsLoadPending() const { return _load_pending; }

    /// The backend's results. An empty error means success.
    void LoadingCompleted(const knCloudBlocks& blocks, const std::string& error);
    void SavingCompleted(const std::string& error);

    void Connect();
    void Disconnect();

    /// The id of the backend's name in the text table; empty without a backend.
    std::string GetLocId() const;

    /// For the player to read; empty when all is well.
    std::string GetLastError() const;
    void SetLastError(std::string error);

    void ImGui();

private:
    bool _LoadFromCloud(LoadCallback callback, bool late);

    /// Leaves an error for the player when the backend does not work on this device. The start-up load finds that
    /// out before the texts are there, so the error's text is looked up only when it is read.
    bool _CheckSupported();
    static void _Event(const std::string& name, const std::string& parameter = {});

    std::unique_ptr<knCloudSaveInterface> _backend;
    bool _installed = false;
    bool _load_pending = false;
    LoadCallback _load_callback;
    std::string _last_error;
    bool _unsupported = false;
};

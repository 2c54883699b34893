#pragma once

#include "framework/services/knCloudSave.h"

/// A cloud backend that takes requests and leaves it to the test to say how they end.
class ScriptedCloud : public knCloudSaveInterface {
public:
    enum class Link { Disconnected, Changing, Connected };

    /// Becomes the running application's backend, which owns it.
    static ScriptedCloud& Attach() {
        auto backend = std::make_unique<ScriptedCloud>();
        ScriptedCloud& cloud = *backend;
        knCloudSave::Get->SetBackend(std::move(backend));
        return cloud;
    }

    void SaveToCloud(const engine::Bytes& /*bytes*/, float /*progress*/, int /*count*/) override { saving = true; }
    void LoadFromCloud() override { loading = true; }
    void Connect() override { link = Link::Changing; }
    void Disconnect() override { link = Link::Changing; }

    bool IsConnected() const override { return link == Link::Connected; }
    bool IsDisconnected() const override { return link == Link::Disconnected; }
    bool IsLoading() const override { return loading; }
    bool IsSaving() const override { return saving; }
    bool CanDisconnect() const override { return can_disconnect; }
    std::string GetLocId() const override { return "cs_gpg"; }

    Link link = Link::Disconnected;
    bool loading = false;
    bool saving = false;
    bool can_disconnect = true;
};

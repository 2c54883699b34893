#pragma once

#include "engine/system/Files.h"

/// The copies of a save that the cloud holds.
using knCloudBlocks = std::vector<engine::Bytes>;

/// A backend of knCloudSave: one service that can keep a save. While it connects or disconnects it may be neither
/// connected nor disconnected.
class knCloudSaveInterface {
public:
    virtual ~knCloudSaveInterface() = default;

    virtual void Install() {}
    virtual void Uninstall() {}
    virtual void Update(float /*dt*/) {}

    virtual void SaveToCloud(const engine::Bytes& bytes, float progress, int count) = 0;
    virtual void LoadFromCloud() = 0;

    virtual bool IsConnected() const = 0;
    virtual bool IsDisconnected() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsSaving() const = 0;
    virtual bool IsSupported() const { return true; }
    bool IsReady(bool /*forSaving*/ = false) const { return IsConnected() && !IsLoading() && !IsSaving(); }

    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual bool CanDisconnect() const = 0;

    /// The id of the service's name in the text table.
    virtual std::string GetLocId() const = 0;

    /// How a backend reports to the manager. An empty error means success.
    void LoadingCompleted(const knCloudBlocks& blocks, const std::string& error);
    void SavingCompleted(const std::string& error);
};

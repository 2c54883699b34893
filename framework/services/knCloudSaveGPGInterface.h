#pragma once

#include "framework/services/knCloudSaveInterface.h"

/// The cloud-save backend that keeps the save as a Play Games snapshot, through knGPG.
class knCloudSaveGPGInterface : public knCloudSaveInterface {
public:
    void SaveToCloud(const engine::Bytes& bytes, float progress, int count) override;
    void LoadFromCloud() override;

    bool IsConnected() const override;
    bool IsDisconnected() const override { return !IsConnected(); }
    bool IsLoading() const override;
    bool IsSaving() const override;

    void Connect() override;
    void Disconnect() override;
    bool CanDisconnect() const override { return false; }

    std::string GetLocId() const override { return "cs_gpg"; }
};

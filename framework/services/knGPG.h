#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/services/knCloudSaveInterface.h"

/// Talks to Play Games by way of the shell. It knows whether the player is signed in, carries snapshots both
/// ways, and passes each reply to the service that waits for it.
class knGPG : public knManager, public knSingleton<knGPG> {
public:
    knGPG() : knSingleton(this) {}

    void Install() override;

    void Connect();

    /// Play Games has no signing out, so this only reports an error.
    void Disconnect();

    /// An empty name stands for the default snapshot.
    void SaveGame(const engine::Bytes& bytes, const std::string& description, int count, float progress,
                  const std::string& name = {});
    void LoadGame(const std::string& name = {});

    void LoadingCompleted(const knCloudBlocks& blocks, const std::string& error);
    void SavingCompleted(const std::string& error);

    void EventFromPlatform(const std::vector<std::string>& arguments);

    /// A command to the shell's module, followed by its arguments.
    static void Send(const std::vector<std::string>& texts);

    bool IsConnected() const { return _connected; }
    bool IsLoading() const { return _loading; }
    bool IsSaving() const { return _saving; }

    void ImGui();

private:
    void _OnSaved(const std::vector<std::string>& arguments);
    void _OnLoaded(const std::vector<std::string>& arguments);
    void _OnConnected(const std::vector<std::string>& arguments);

    bool _connected = false;
    bool _loading = false;
    bool _saving = false;
};

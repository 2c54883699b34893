#include "tests/support/PlayGames.h"

#include "framework/core/knGame.h"
#include "framework/services/knCloudSave.h"
#include "framework/services/knCloudSaveGPGInterface.h"

PlayGames::PlayGames() {
    knGame::RunOnMainThread([this] {
        knCloudSave::Get->SetBackend(std::make_unique<knCloudSaveGPGInterface>());
        _table.Load();
    });
}

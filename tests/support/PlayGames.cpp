#include "tests/support/PlayGames.h"

#include "framework/core/knGame.h"
#include "framework/services/knCloudSave.h"
#include "framework/services/knCloudSaveGPGInterface.h"

PlayGames::PlayGames() {
    knGame::RunOnMainThread([this] {
        knCloudSave::Get->SetBackend(std::make_unique<knCloudSaveGPGInterface>());
        _LoadTableAfterTexts();
    });
}

// The rules ask for the daily packs, whose names are made of texts.
void PlayGames::_LoadTableAfterTexts() {
    if (knLoc::Get->IsLoaded())
        _table.Load();
    else
        knGame::RunOnMainThread([this] { _LoadTableAfterTexts(); });
}

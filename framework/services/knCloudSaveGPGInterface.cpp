/*
 * Forwards each cloud-save call to knGPG::Get, which has to exist by then, as it is used without a
 * null test.
 */
#include "framework/services/knCloudSaveGPGInterface.h"

#include "framework/core/knLoc.h"
#include "framework/services/knGPG.h"

void knCloudSaveGPGInterface::SaveToCloud(const engine::Bytes& bytes, float progress, int count) {
    // knCloudSave makes sure that the text table has been read before it passes a save on.
    const std::string description = knLoc::Get->Format("levelscompleted", {std::to_string(count)});
    // SaveGame takes the count before the progress, the reverse of this method's order.
    knGPG::Get->SaveGame(bytes, description, count, progress);
}

void knCloudSaveGPGInterface::LoadFromCloud() {
    knGPG::Get->LoadGame();
}

bool knCloudSaveGPGInterface::IsConnected() const {
    return knGPG::Get->IsConnected();
}

bool knCloudSaveGPGInterface::IsLoading() const {
    return knGPG::Get->IsLoading();
}

bool knCloudSaveGPGInterface::IsSaving() const {
    return knGPG::Get->IsSaving();
}

void knCloudSaveGPGInterface::Connect() {
    knGPG::Get->Connect();
}

void knCloudSaveGPGInterface::Disconnect() {
    knGPG::Get->Disconnect();
}

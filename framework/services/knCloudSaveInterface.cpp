/*
 * Hands a backend's results to knCloudSave::Get, which must still exist when the backend reports.
 */
#include "framework/services/knCloudSaveInterface.h"

#include "framework/services/knCloudSave.h"

void knCloudSaveInterface::LoadingCompleted(const knCloudBlocks& blocks, const std::string& error) {
    knCloudSave::Get->LoadingCompleted(blocks, error);
}

void knCloudSaveInterface::SavingCompleted(const std::string& error) {
    knCloudSave::Get->SavingCompleted(error);
}

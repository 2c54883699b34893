#include "framework/core/knTest.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWMultiWrapper.h"
#include "framework/save/knSaveRWWrapperFilename.h"
#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/services/knAnalytics.h"
#include "framework/services/knCloudSave.h"
#include "game/model/LegacySaveGame.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"

namespace {

// While a pack file is unreadable, an unknown id may be one of its packs, whose progress must outlive the mishap.
bool IsPackGone(const std::string& packId) {
    return !Packs::Get->HasLoadFailed() && !Packs::Get->GetPack(packId);
}

} // namespace

knSaveRWWrapperFilename SaveData::CreateFileTransport() {
    return {knTest::TestMode ? "debug_gzk2" : "gzk2", knFileFormat::Scrambled};
}

bool SaveData::SaveGame() const {
    if (!_loaded)
        return false;

    engine::Bytes block;
    knSaveRWWrapperFilename files = CreateFileTransport();
    knSaveRWWrapperVector memory(block);
    knSaveRWMultiWrapper both;
    both.Add(&files);
    both.Add(&memory);
    if (!knSave::Save(both, *this))
        return false;

    if (knCloudSave::Get)
        knCloudSave::Get->SaveToCloud(block, play_time, GetNbCompletedLevels());
    return true;
}

bool SaveData::LoadGame(knSaveRWWrapper& transport) {
    const bool read = knSave::Load(transport, *this);
    if (!read)
        _Reset();
    _CheckCoherency();
    _loaded = true;
    return read;
}

bool SaveData::LoadGameOrLegacy(knSaveRWWrapper& transport, knSaveRWWrapper& legacyTransport) {
    if (LoadGame(transport))
        return true;

    const bool imported = LegacySaveGame().Load(*this, legacyTransport);
    if (knAnalytics::Get)
        knAnalytics::Get->AddEvent(knAnalytics::EventUI, knAnalytics::ParamAction, "legacy_load",
                                   knAnalytics::ParamSuccess, imported ? "1" : "0");
    return imported;
}

void SaveData::_CheckCoherency() {
    _CheckPacksCoherency();
    _CheckLevelsCoherency();
}

void SaveData::_CheckPacksCoherency() {
    pack_saves.remove_if([](const PackSave& record) { return IsPackGone(record.pack_id); });
}

void SaveData::_CheckLevelsCoherency() {
    level_saves.remove_if([](const LevelSave& record) {
        return IsPackGone(record.pack_id) || record.state.GetWidth() == 0 || record.state.GetHeight() == 0;
    });
}

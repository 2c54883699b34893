#include "engine/system/Director.h"
#include "framework/core/knGame.h"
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

#include <optional>
#include <utility>

namespace {

/// An empty file that lies beside the save for as long as that lacks levels of the legacy save.
constexpr const char* IMPORT_REMINDER = "import.unfinished";

// While a pack file is unreadable, an unknown id may be one of its packs, whose progress must outlive the mishap.
bool IsPackGone(const std::string& packId) {
    return !Packs::Get->HasLoadFailed() && !Packs::Get->GetPack(packId);
}

knSaveRWWrapperFilename CreateFileTransport() {
    return {knTest::TestMode ? "debug_gzk2" : "gzk2", knFileFormat::Scrambled};
}

// A save that may not be opened, or whose read the system failed, is no damage: the game stops, as it does for a folder
// that it can't write to, and leaves every file as it is.
bool StopAtUnreadSave(const knSaveRWWrapperFilename& files) {
    if (files.GetUnreadFile().empty())
        return false;
    knLog::Error("cannot read the save %s: %s", files.GetUnreadFile().c_str(), files.GetUnreadReason().c_str());
    engine::Director::get().fail();
    return true;
}

} // namespace

bool SaveData::SaveGame() const {
    if (!_loaded || _stopped)
        return false;
    if (const std::optional<std::string> why = SettleSaveFolder()) {
        knLog::Error("error saving knSaveData: %s", why->c_str());
        _last_save_failed = true;
        return false;
    }

    engine::Bytes block;
    knSaveRWWrapperFilename files = CreateFileTransport();
    knSaveRWWrapperVector memory(block);
    knSaveRWMultiWrapper both;
    both.Add(&files);
    both.Add(&memory);
    _last_save_failed = !knSave::Save(both, *this);
    if (_last_save_failed)
        return false;

    if (knCloudSave::Get)
        knCloudSave::Get->SaveToCloud(block, play_time, GetNbCompletedLevels());
    return true;
}

std::optional<std::string> SaveData::SettleSaveFolder() const {
    if (!_held_folder_changes && _unwritten_reminder.empty())
        return std::nullopt;
    // A folder that the host refuses may hold another copy's saves, or none that could be moved; the changes wait for
    // one that it takes. The save that asked waits too, even if the folder is taken a moment later, as it would
    // otherwise write before them.
    if (std::optional<std::string> refused = knSaveRWWrapperFilename::CheckFolder())
        return refused;
    if (_held_folder_changes)
        std::exchange(_held_folder_changes, nullptr)();
    return _WriteImportReminder();
}

// A save written without the reminder would hide for good the legacy levels that the import could not place yet, so
// none is written until the reminder is there, its name on the disk before the save's.
std::optional<std::string> SaveData::_WriteImportReminder() const {
    std::string why;
    if (_unwritten_reminder.empty())
        return std::nullopt;
    if (!engine::files::write(_unwritten_reminder, {}, &why))
        return "cannot write " + _unwritten_reminder + ": " + why;
    if (!engine::files::flushFolderOf(_unwritten_reminder, &why))
        return _unwritten_reminder + " is written, but " + why;
    _unwritten_reminder.clear();
    return std::nullopt;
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
    return LoadGame(transport) || _Import(LegacySaveGame(), legacyTransport);
}

void SaveData::LoadFromDisk() {
    knSaveRWWrapperFilename files = CreateFileTransport();
    knSaveRWWrapperFilename legacyFiles(knGame::Get->GetGameShortName().c_str(), knFileFormat::Plain);
    std::string reminder = engine::files::getWritablePath() + IMPORT_REMINDER;

    if (LoadGame(files)) {
        const bool caughtUp = engine::files::exists(reminder) && LegacySaveGame().CatchUp(*this, legacyFiles);
        if (StopAtUnreadSave(legacyFiles))
            return _RefuseSaves();
        _held_folder_changes = [files, legacyFiles, reminder = std::move(reminder), caughtUp]() mutable {
            files.SetAsideOversizedAndLinks();
            if (caughtUp)
                engine::files::remove(reminder);
            legacyFiles.SetAsideOversizedAndLinks();
        };
        return;
    }

    // Nothing is set aside or written before every file has been looked at, so a stop leaves them all alone.
    if (StopAtUnreadSave(files))
        return _RefuseSaves();
    const LegacySaveGame legacy;
    const bool imported = _Import(legacy, legacyFiles);
    if (StopAtUnreadSave(legacyFiles))
        return _RefuseSaves();
    if (imported && !legacy.CanPlaceLevels())
        _unwritten_reminder = std::move(reminder);
    _held_folder_changes = [files, legacyFiles]() mutable {
        files.SetAside();
        legacyFiles.SetAsideOversizedAndLinks();
    };
}

void SaveData::_RefuseSaves() {
    _Reset();
    _stopped = true;
}

bool SaveData::_Import(const LegacySaveGame& legacy, knSaveRWWrapper& transport) {
    const bool imported = legacy.Load(*this, transport);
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

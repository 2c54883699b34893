#pragma once

#include "framework/save/knContainerSerializable.h"
#include "framework/save/knEncryptedInt.h"
#include "framework/save/knSerializable.h"
#include "game/model/AdsSaveData.h"
#include "game/model/ConfigData.h"
#include "game/model/LevelSave.h"
#include "game/model/PackSave.h"
#include "game/model/RateUsData.h"
#include "game/model/ZoomPopupData.h"

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class knSaveRWWrapper;
class LegacySaveGame;
class Pack;

/// All of the player's settings and progress; docs/formats.md lists the keys. The screens change `Main` in place and
/// call `SaveGame` when it matters.
///
/// The records that are members keep their address for good. A `PackSave*` or `LevelSave*` is for use within the frame:
/// a cloud copy may replace both lists at any time, and old daily packs are forgotten as new ones are played.
class SaveData : public knSerializable {
public:
    /// In place of a grid size: all sizes together.
    static constexpr int ALL_SIZES = -1;

    static inline SaveData* Main = nullptr;

    SaveData();
    ~SaveData() override;
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    void SetAsMain();

    // Files

    /// Writes the files, then offers the same bytes to the cloud. Refused until a load has been tried, so that the
    /// defaults can never take the place of a save that has not been read yet, and for good after a save that may not
    /// be read stopped the game.
    bool SaveGame() const;
    /// Whether the last save that was tried could not be written, so that leaving says the progress was not kept.
    bool HasLastSaveFailed() const { return _last_save_failed; }

    /// On false everything is back at its default.
    bool LoadGame(knSaveRWWrapper& transport);
    /// Falls back on a save of the game's earlier edition.
    bool LoadGameOrLegacy(knSaveRWWrapper& transport, knSaveRWWrapper& legacyTransport);
    /// The same from the game's own files, taking care that what can't be read today is not lost by the next save.
    /// Whatever that means for the folder (copies set aside, the import's reminder) waits for `SettleSaveFolder`, so
    /// that a start that gives up later leaves the folder as it found it.
    void LoadFromDisk();
    /// Makes the changes to the save folder that the load held back; for when the game is sure to run, and before any
    /// save, which must not rotate over a copy still waiting to be set aside. They wait while the host refuses the
    /// folder. Answers, in words fit for an error message, why no save may be written yet: the host refused the folder,
    /// or the import's reminder could not be written; the next call tries again.
    std::optional<std::string> SettleSaveFolder() const;

    void _Reset();

    // Settings and play time

    /// Also tells the ads. The caller saves.
    void ToggleSound();

    void AddPlayTime(float seconds);

    // Progress

    /// Makes the record when there is none. Null, after a report, for a null pack.
    PackSave* GetPackSave(const Pack* pack);
    bool HasPackSave(const Pack* pack) const;

    /// Makes an empty record when there is none. Null, after a report, for a null pack.
    LevelSave* GetLevelSave(const Pack* pack, int level);
    LevelSave* GetLevelSave(const Pack* pack, int subPack, int position);
    bool HasLevelSave(const Pack* pack, int level) const;
    bool HasLevelSave(const Pack* pack, int subPack, int position) const;
    bool HasLevelSave(std::string_view packId, int subPack, int position) const;
    void RemoveLevelSave(const Pack* pack, int level);

    /// A level is counted only the first time.
    void AddCompletedLevel(const Pack* pack, int level);
    /// Daily packs are not remembered.
    void SetLatestLevelPlayed(const Pack* pack, int level);

    /// In the daily or in the classic packs, of one grid width or of `ALL_SIZES`.
    int GetNbCompletedLevels(bool daily, int size) const;
    /// Of both kinds and all sizes.
    int GetNbCompletedLevels() const;
    bool CompletedAtLeastOneLevel() const;
    int GetNbPacksCompleted(bool daily) const;
    int GetNbClassicPacksCompleted() const;

    /// No pack or level is locked, so both always answer the first.
    int GetFirstPackOrderNotCompleted() const { return 0; }
    int GetFirstLevelNotCompleted(std::string_view /*packId*/) const { return 0; }

    // The saved members. `_Reset` gives them their defaults.

    bool sound;
    /// A `knLanguage` number.
    int language;
    /// Automatic completion: a row or column is complete as soon as it has its mercury.
    bool rc_correct_with_mercury_only;
    bool high_contrast;
    bool left_handed;

    knContainerSerializable<std::list<LevelSave>> level_saves;
    knContainerSerializable<std::list<PackSave>> pack_saves;
    /// Completed levels by grid width.
    std::map<int, int> completed_classic;
    std::map<int, int> completed_daily;
    /// The classic level played last; empty and `LevelSave::NO_LEVEL` before the first.
    std::string latest_level_pack_id;
    int latest_level_level_id;
    /// Set by the first win on a hard level.
    bool played_hard;

    /// Seconds, on every screen.
    float play_time;
    int nb_runs;
    /// Set for good by any launch as an instant app.
    bool google_play_instant;
    /// Hints are unlimited: only the developer page touches this counter.
    knEncryptedInt hints;

    RateUsData rate_us;
    ZoomPopupData zoom;
    AdsSaveData ads;
    ConfigData config;

private:
    PackSave* _GetExistingPackSave(std::string_view packId);
    LevelSave* _GetExistingLevelSave(std::string_view packId, int level);
    bool _HasLevelSave(std::string_view packId, int level) const;
    void _ForgetOldestDailyPackIfTooMany();

    bool _Import(const LegacySaveGame& legacy, knSaveRWWrapper& transport);
    void _CheckCoherency();
    void _CheckPacksCoherency();
    void _CheckLevelsCoherency();

    void _RefuseSaves();
    std::optional<std::string> _WriteImportReminder() const;

    bool _loaded = false;
    /// Not undone by a reset nor by a later load, such as a cloud copy's: the save on the disk was never read.
    bool _stopped = false;
    mutable bool _last_save_failed = false;
    double _exact_play_time = 0;
    /// Run once, by the first save at the latest.
    mutable std::function<void()> _held_folder_changes;
    /// The import's reminder, until it has been written.
    mutable std::string _unwritten_reminder;
};

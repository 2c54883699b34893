/*
 * Loads the player's save at start-up, applies it to the services, and later swaps in a cloud copy
 * if one has more play time. The disk comes first, as its play time is what the copies must beat.
 * `PostLoad` runs after either source, because the sound setting may have changed.
 */
#include "game/model/SaveGameContent.h"

#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/services/knAds.h"
#include "framework/services/knCloudSave.h"
#include "framework/services/knNotifications.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/AddCounts.h"
#include "game/model/Brox.h"
#include "game/model/SaveData.h"

namespace {

/// Only a player who has come to like the game is asked to allow notifications.
constexpr float PLAY_TIME_BEFORE_NOTIFICATIONS = 120;
constexpr int RUNS_BEFORE_NOTIFICATIONS = 3;

bool LoadCopy(SaveData& save, engine::Bytes copy) {
    // One transport serves both tries: the bytes are read as a current save and, failing that, as
    // a legacy one.
    knSaveRWWrapperVector transport(copy);
    return save.LoadGameOrLegacy(transport, transport);
}

} // namespace

void SaveGameContent::Load() {
    knContent::Load();

    SaveData& save = *SaveData::Main;
    save.LoadFromDisk();

    knLoc::Get->SetLanguage(static_cast<knLanguage>(save.language));
    knCloudSave::Get->LoadFromCloud(&SaveGameContent::_OnCloudCopies);
    Config::Get->Start(save.config);
    _CountRun();
    // Set after the load, which would otherwise overwrite it.
    if (knGame::_googleplay_instant)
        save.google_play_instant = true;
    PostLoad();
}

void SaveGameContent::PostLoad() {
    knAds::Get->SetAppMuted(!SaveData::Main->sound);
    Brox::UpdateInstantProperty();
}

void SaveGameContent::_CountRun() {
    const int earlierRuns = SaveData::Main->nb_runs;
    SaveData::Main->nb_runs = AddCounts(earlierRuns, 1);
    // `earlierRuns` leaves out this run, so the fourth is the first that can ask.
    if (SaveData::Main->play_time > PLAY_TIME_BEFORE_NOTIFICATIONS && earlierRuns >= RUNS_BEFORE_NOTIFICATIONS)
        knNotifications::Get->AskPermissions([](const std::string& /*answer*/) {});
}

void SaveGameContent::_OnCloudCopies(const std::vector<engine::Bytes>& copies, bool success) {
    if (!success)
        return;
    if (!knGame::Get->IsOnMainThread())
        knLog::Error("LoadFromCloud cbk not on main thread");
    if (!UseMostPlayedSave(copies))
        return;

    PostLoad();
    if (GMMainMenu::Get)
        GMMainMenu::Get->Rebuild();
}

bool SaveGameContent::UseMostPlayedSave(const std::vector<engine::Bytes>& copies) {
    float longest = SaveData::Main->play_time;
    const engine::Bytes* chosen = nullptr;
    for (const engine::Bytes& copy : copies) {
        SaveData candidate;
        // The comparison is strict, so a tie keeps the present save. With 100 s in `Main` and
        // copies of 90, 250 and 180 s, the second is chosen.
        if (LoadCopy(candidate, copy) && candidate.play_time > longest) {
            longest = candidate.play_time;
            chosen = &copy;
        }
    }

    // A `SaveData` can't be copied, so the chosen bytes are read again, into `Main` itself, whose
    // address and members stay where they are.
    if (chosen)
        LoadCopy(*SaveData::Main, *chosen);
    return chosen != nullptr;
}

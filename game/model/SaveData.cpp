/*
 * Ties the saved members to their keys, gives them their defaults, and handles the sound switch
 * and the play time. The constructor ends in `_Reset`, since members such as `sound` have no
 * initialiser, and a load that fails calls it again.
 */
#include "game/model/SaveData.h"

#include "framework/core/knLoc.h"
#include "framework/services/knAds.h"

namespace {

constexpr int INITIAL_HINTS = 5;

} // namespace

SaveData::SaveData() {
    _AddField("Sound", sound);
    _AddField("LevelSaveList", level_saves);
    _AddField("PackSaveList", pack_saves);
    _AddField("CompletedClassic", completed_classic);
    _AddField("CompletedDaily", completed_daily);
    _AddField("rate_us", rate_us);
    _AddField("zoom", zoom);
    _AddField("PlayTime", play_time);
    _AddField("ads_save", ads);
    _AddField("Language", language);
    _AddField("_nine", hints);
    _AddField("config", config);
    _AddField("LatestLevelPackId", latest_level_pack_id);
    _AddField("LatestLevelLevelId", latest_level_level_id);
    _AddField("NbRuns", nb_runs);
    _AddField("PlayedHard", played_hard);
    _AddField("RCCorrectWithMercuryOnly", rc_correct_with_mercury_only);
    _AddField("HighContrast", high_contrast);
    _AddField("LeftHanded", left_handed);
    _AddField("GooglePlayInstant", google_play_instant);
    _Reset();
}

SaveData::~SaveData() {
    // Other instances come and go beside `Main`, such as the candidates read from cloud copies;
    // their end must not clear it.
    if (Main == this)
        Main = nullptr;
}

void SaveData::SetAsMain() {
    if (Main)
        knLog::Error("already a main savedata");
    Main = this;
}

void SaveData::_Reset() {
    sound = true;
    language = static_cast<int>(knLoc::Get ? knLoc::Get->GetLanguage() : knLanguage::English);
    rc_correct_with_mercury_only = true;
    high_contrast = false;
    left_handed = false;

    level_saves.clear();
    pack_saves.clear();
    completed_classic.clear();
    completed_daily.clear();
    latest_level_pack_id.clear();
    latest_level_level_id = LevelSave::NO_LEVEL;
    played_hard = false;

    // `_exact_play_time` keeps its old value here; `AddPlayTime` finds that the two differ and
    // starts again from 0.
    play_time = 0;
    nb_runs = 0;
    google_play_instant = false;
    hints.Set(INITIAL_HINTS);

    rate_us.Clear();
    zoom.Clear();
    ads.Reset();
    config.Clear();

    // Closes `SaveGame` until the next load; `LoadGame` sets it again after its own reset.
    // `_stopped` is deliberately untouched.
    _loaded = false;
}

void SaveData::ToggleSound() {
    sound = !sound;
    knAds::Get->SetAppMuted(!sound);
    knAds::Get->UnloadAll();
}

void SaveData::AddPlayTime(float seconds) {
    // After 2^19 s, or 146 hours, a frame is less than half the step from one float to the next and would add nothing.
    // So the sum is kept in a double, which starts again from `play_time` whenever something else has set that.
    if (static_cast<float>(_exact_play_time) != play_time)
        _exact_play_time = std::max(play_time, 0.0f);
    // At 600000 s floats lie 0.0625 apart. One frame of 0.0167 s leaves `play_time` as it was, but
    // the double keeps it, and the second frame brings 600000.0333, which rounds up to
    // 600000.0625.
    _exact_play_time += seconds;
    play_time = static_cast<float>(_exact_play_time);
}

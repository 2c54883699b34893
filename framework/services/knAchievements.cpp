/*
 * Keeps the achievement table in step with the platform by sending named commands through knGPG
 * and taking in the replies. A fetch needs both the table and a connection, which may come in
 * either order. The replies then fill in the table entries, and Unlock and SetSteps compare
 * against those entries to drop repeated reports.
 */
#include "framework/services/knAchievements.h"

#include "framework/services/knCloudSave.h"
#include "framework/services/knGPG.h"

#include <algorithm>
#include <charconv>

namespace {

/// An optional sign and the digits after it; 0 when there are none, or too many for an int.
int LeadingNumber(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus sign. With the plus removed, "+12 of 20"
    // gives 12.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

void knAchievements::SetData(knAchievementsData* data) {
    _data = data;
    _LoadPlatformDataIfReady();
}

void knAchievements::Unlock(knAchievement& achievement) {
    if (achievement.IsIncremental())
        knLog::Error("Unlock is not for incremental achievements %s", achievement.id.c_str());
    if (achievement.unlocked)
        return;
    // Set before any reply arrives, so a second call sends nothing.
    achievement.unlocked = true;
    _CallGPG("Unlock", achievement.platform_id);
}

// The count is a total, not an increase, and it only moves forward: with 3 steps held, 2 and 3 are
// dropped and 5 is sent.
void knAchievements::SetSteps(knAchievement& achievement, int count) {
    if (!achievement.IsIncremental())
        knLog::Error("SetSteps is only for incremental achievements %s", achievement.id.c_str());
    if (count <= achievement.current_steps)
        return;
    achievement.current_steps = count;
    _CallGPG("SetSteps", achievement.platform_id, std::to_string(count));
}

void knAchievements::OpenUI() {
    _CallGPG("OpenUI");
}

bool knAchievements::IsConnected() const {
    return knGPG::Get && knGPG::Get->IsConnected();
}

bool knAchievements::IsSupported() const {
    const knCloudSaveInterface* backend = knCloudSave::Get ? knCloudSave::Get->GetBackend() : nullptr;
    return backend && backend->IsSupported();
}

// A description whose kind disagrees with the table changes nothing. For an entry of 5 steps, "3"
// leaves it locked with 3 steps held and "5" marks it unlocked. The platform's count replaces the
// local one, even if it is lower.
void knAchievements::_AchievementDesc(const std::string& platformId, const std::string& kind,
                                      const std::string& value) {
    knAchievement* achievement = _GetAchievementByPfId(platformId);
    const bool incremental = kind == "incremental";
    if (!achievement || achievement->IsIncremental() != incremental)
        return;
    achievement->known = true;
    achievement->current_steps = incremental ? LeadingNumber(value) : knAchievement::ONE_SHOT;
    achievement->unlocked = incremental ? achievement->current_steps == achievement->steps : value == "unlocked";
}

void knAchievements::_PlatformDataLoaded() {
    // Calling an empty std::function would throw.
    if (_loaded_callback)
        _loaded_callback();
}

// The pointer leads into the table's vector, so it must not be kept across a reload. If two
// entries share an id, the first is found.
knAchievement* knAchievements::_GetAchievementByPfId(const std::string& platformId) const {
    if (!_data) {
        knLog::Error("_GetAchievement called before initialization");
        return nullptr;
    }
    auto& achievements = _data->GetAchievements();
    const auto found = std::ranges::find(achievements, platformId, &knAchievement::platform_id);
    return found != achievements.end() ? &*found : nullptr;
}

// Called when the table is set and when the connection is made; whichever comes second starts the
// fetch.
void knAchievements::_LoadPlatformDataIfReady() {
    if (_data && IsConnected())
        _CallGPG("FetchAll");
}

// "Unlock" is sent as "knAchievements_Unlock". Arguments that are not given go out as empty
// strings, so a message has four parts whatever the command.
void knAchievements::_CallGPG(const std::string& command, const std::string& a, const std::string& b,
                              const std::string& c) {
    knGPG::Send({"knAchievements_" + command, a, b, c});
}

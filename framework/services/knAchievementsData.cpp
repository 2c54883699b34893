/*
 * Reads the achievement table from its file and lends it to knAchievements. Load builds the whole
 * table before handing it over, and the destructor takes it back, so the manager is not left with
 * a dangling pointer.
 */
#include "framework/services/knAchievementsData.h"

#include "framework/core/knGenerics.h"
#include "framework/save/knJson.h"
#include "framework/services/knAchievements.h"

#include <json/value.h>

namespace {

std::string ReadText(const Json::Value& value) {
    return value.isConvertibleTo(Json::stringValue) ? value.asString() : std::string();
}

// Without an integer "steps" the entry stays ONE_SHOT.
knAchievement ReadAchievement(const Json::Value& entry) {
    knAchievement achievement{.id = ReadText(knJson::Member(entry, "id")),
                              .platform_id = ReadText(knJson::Member(entry, "gp_id"))};
    if (const Json::Value& steps = knJson::Member(entry, "steps"); steps.isInt())
        achievement.steps = steps.asInt();
    if (const Json::Value& params = knJson::Member(entry, "params"); params.isObject())
        for (const std::string& name : params.getMemberNames())
            achievement.params[name] = ReadText(params[name]);
    return achievement;
}

} // namespace

knAchievementsData::~knAchievementsData() {
    // If another table has been set since, it stays in place.
    if (knAchievements::Get && knAchievements::Get->GetData() == this)
        knAchievements::Get->SetData(nullptr);
}

void knAchievementsData::Load() {
    knContent::Load();
    // A reload replaces the entries, which invalidates pointers to them and forgets what the
    // platform had reported.
    _achievements.clear();

    std::string text;
    Json::Value table;
    if (knGenerics::LoadFile(GetName(), text, knFileFormat::KNZ) && knJson::Parse(text, table))
        for (const Json::Value& entry : table)
            _achievements.push_back(ReadAchievement(entry));

    // Comes last because SetData may start a fetch, whose replies are matched against these
    // entries.
    if (knAchievements::Get)
        knAchievements::Get->SetData(this);
}

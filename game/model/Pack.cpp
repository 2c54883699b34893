/*
 * Reads a pack from one line of JSON and maps level indexes to sub-packs by division. A level or
 * sub-pack outside the pack gets a fallback answer: a definition without cells, or not hard.
 */
#include "game/model/Pack.h"

#include "framework/core/knLog.h"
#include "framework/save/knJson.h"
#include "framework/save/knSerializer.h"

#include <json/value.h>

#include <algorithm>

namespace {

constexpr std::string_view DAILY_TAG = "daily";

template <class T>
T ReadMember(const Json::Value& object, std::string_view key) {
    return knSerializer::BasicTypeUnserialize<T>(knJson::Member(object, key));
}

/// A member that is missing or no array has no elements.
const Json::Value& ReadArray(const Json::Value& object, std::string_view key) {
    const Json::Value& member = knJson::Member(object, key);
    // The null singleton lives as long as the program, so the returned reference stays valid, and
    // looping over it does nothing.
    return member.isArray() ? member : Json::Value::nullSingleton();
}

} // namespace

Pack::Pack(std::string_view line) {
    Json::Value document;
    knJson::Parse(line, document);

    _id = ReadMember<std::string>(document, "id");
    for (const Json::Value& tag : ReadArray(document, "tags"))
        _tags.push_back(knSerializer::BasicTypeUnserialize<std::string>(tag));
    for (const Json::Value& level : ReadArray(document, "levels"))
        _levels.push_back(
            {ReadMember<int>(level, "w"), ReadMember<int>(level, "h"), ReadMember<std::string>(level, "glaziks")});

    // Must come after the levels, which `GetNbSubPacks` counts. With 45 levels there are two
    // flags, and the last five levels belong to no flagged sub-pack.
    _hard.assign(GetNbSubPacks(), false);
    // The array lists the indexes of hard sub-packs, not one flag each: [0, 2] marks the first and
    // the third. Other entries are skipped.
    for (const Json::Value& subPack : ReadArray(document, "hard"))
        if (subPack.isUInt() && subPack.asUInt() < _hard.size())
            _hard[subPack.asUInt()] = true;
}

// Level 47 is position 7 of sub-pack 2; `GetLevelId` reverses it as 2 * 20 + 7.
int Pack::GetSubPackId(int level, int* position) {
    if (position)
        *position = level % SUB_PACK_SIZE;
    return level / SUB_PACK_SIZE;
}

int Pack::GetLevelId(int subPack, int position) {
    return subPack * SUB_PACK_SIZE + position;
}

int Pack::GetDailyDay() const {
    if (!IsDaily())
        knLog::Error("pack should be daily");
    return _daily_day;
}

bool Pack::HasTag(std::string_view tag) const {
    return std::ranges::find(_tags, tag) != _tags.end();
}

bool Pack::IsDaily() const {
    return HasTag(DAILY_TAG);
}

const LevelDef& Pack::GetLevelDef(int level) const {
    if (level >= 0 && level < GetNbLevels())
        return _levels[level];

    knLog::Error("pack %s has no level %d", _id.c_str(), level);
    // Static, because a reference to it is returned. Its text is a count of zero glaziks.
    static const LevelDef NO_LEVEL{0, 0, "0"};
    return NO_LEVEL;
}

bool Pack::IsHard(int subPack) const {
    return subPack >= 0 && subPack < std::ssize(_hard) && _hard[subPack];
}

int Pack::GetSubPackSize(int subPack) const {
    // The first level stands for the whole sub-pack. If it doesn't exist, `GetLevelDef` reports it
    // and the size is 0.
    return GetLevelDef(GetLevelId(subPack, 0)).width;
}

void Pack::SetNamesAndOrderId(std::vector<std::string> names, int order) {
    _names = std::move(names);
    _order = order;
}

Pack Pack::CopyForDay(std::string id, int day) const {
    // The copy keeps the tags, so a daily pack's copy is daily too. Names and order also carry
    // over until they are set anew.
    Pack copy = *this;
    copy._id = std::move(id);
    copy._daily_day = day;
    return copy;
}

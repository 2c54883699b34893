/*
 * Finds, makes and drops the records of packs and levels, and counts what has been completed. A
 * won level goes through `AddCompletedLevel`, which marks it in its pack's record and adds to the
 * totals by grid width. Those totals are kept apart from the records, so they still include the
 * levels of daily packs whose records have been dropped, while the counts of completed packs see
 * only the records that remain.
 */
#include "game/model/AddCounts.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"

#include <algorithm>

namespace {

/// Records of daily packs that are kept beyond those of the days on offer.
constexpr int SPARE_DAILY_RECORDS = 2;

bool CheckPack(const Pack* pack) {
    if (!pack)
        knLog::Error("invalid parameter pack to GetPackSave");
    return pack != nullptr;
}

} // namespace

PackSave* SaveData::GetPackSave(const Pack* pack) {
    if (!CheckPack(pack))
        return nullptr;

    if (!HasPackSave(pack)) {
        // Room is made before the new record is added; with no completed level yet, it could
        // otherwise be the one that is dropped.
        if (pack->IsDaily())
            _ForgetOldestDailyPackIfTooMany();
        pack_saves.emplace_back(pack);
    }
    return _GetExistingPackSave(pack->GetId());
}

bool SaveData::HasPackSave(const Pack* pack) const {
    return pack && std::ranges::find(pack_saves, pack->GetId(), &PackSave::pack_id) != pack_saves.end();
}

PackSave* SaveData::_GetExistingPackSave(std::string_view packId) {
    const auto found = std::ranges::find(pack_saves, packId, &PackSave::pack_id);
    if (found == pack_saves.end())
        return nullptr;
    // Both new and loaded records pass through here on their way out of `GetPackSave`, so the
    // caller gets one that points at the save holding it.
    found->_save_data = this;
    return &*found;
}

// With 3 packs a day the bound is 3 * 14 + 2 = 44: at 45 records one is dropped before the caller
// adds another. A pack on offer with completed levels keeps its record, since without it those
// levels could be won and counted again.
void SaveData::_ForgetOldestDailyPackIfTooMany() {
    int nbDaily = 0;
    const Pack* oldest = nullptr;
    for (const PackSave& record : pack_saves) {
        const Pack* pack = Packs::Get->GetPack(record.pack_id);
        // The record of an unknown pack, kept while a pack file is unreadable, is neither counted
        // nor dropped.
        if (!pack || !pack->IsDaily())
            continue;
        // Counted before the test below, so the records that it protects take up room too.
        ++nbDaily;
        // A clock that was once ahead leaves records of days to come, beside which today's is the oldest.
        if (Packs::Get->IsOnOffer(pack) && record.ComputeNbCompletedLevels(Pack::WHOLE_PACK) > 0)
            continue;
        if (!oldest || pack->GetDailyDay() < oldest->GetDailyDay())
            oldest = pack;
    }

    if (nbDaily > Packs::Get->GetPacksPerDay() * Packs::NB_DAYS + SPARE_DAILY_RECORDS)
        pack_saves.remove(PackSave(oldest));
}

LevelSave* SaveData::GetLevelSave(const Pack* pack, int level) {
    if (!CheckPack(pack))
        return nullptr;

    LevelSave* existing = _GetExistingLevelSave(pack->GetId(), level);
    // The list leaves its other elements in place when one is added, so pointers to earlier
    // records stay good.
    return existing ? existing : &level_saves.emplace_back(pack, level);
}

LevelSave* SaveData::GetLevelSave(const Pack* pack, int subPack, int position) {
    return GetLevelSave(pack, Pack::GetLevelId(subPack, position));
}

bool SaveData::HasLevelSave(const Pack* pack, int level) const {
    return pack && _HasLevelSave(pack->GetId(), level);
}

bool SaveData::HasLevelSave(const Pack* pack, int subPack, int position) const {
    return HasLevelSave(pack, Pack::GetLevelId(subPack, position));
}

bool SaveData::HasLevelSave(std::string_view packId, int subPack, int position) const {
    return _HasLevelSave(packId, Pack::GetLevelId(subPack, position));
}

bool SaveData::_HasLevelSave(std::string_view packId, int level) const {
    return std::ranges::any_of(level_saves, [&](const LevelSave& record) { return record.IsOf(packId, level); });
}

LevelSave* SaveData::_GetExistingLevelSave(std::string_view packId, int level) {
    const auto found =
        std::ranges::find_if(level_saves, [&](const LevelSave& record) { return record.IsOf(packId, level); });
    return found == level_saves.end() ? nullptr : &*found;
}

void SaveData::RemoveLevelSave(const Pack* pack, int level) {
    level_saves.remove(LevelSave(pack, level));
}

void SaveData::AddCompletedLevel(const Pack* pack, int level) {
    PackSave* record = GetPackSave(pack);
    if (!record)
        return;

    // The mark in the record is what stops a replay from counting twice. The steps after this
    // block run for replays too.
    if (!record->IsCompletedLevel(level)) {
        const int width = pack->GetLevelDef(level).width;
        if (width < 1)
            knLog::Error("invalid size for completedlevel");
        // A width met for the first time starts at 0.
        int& count = (pack->IsDaily() ? completed_daily : completed_classic)[width];
        count = AddCounts(count, 1);
        record->_SetCompleted(level);
    }

    if (pack->IsHard(Pack::GetSubPackId(level)))
        played_hard = true;
    SetLatestLevelPlayed(pack, level);
}

void SaveData::SetLatestLevelPlayed(const Pack* pack, int level) {
    if (!pack || pack->IsDaily())
        return;
    latest_level_pack_id = pack->GetId();
    latest_level_level_id = level;
}

int SaveData::GetNbCompletedLevels(bool daily, int size) const {
    int total = 0;
    for (const auto& [width, count] : daily ? completed_daily : completed_classic) {
        // Any negative size takes every width. With 3 levels done at width 5 and 2 at width 7,
        // size 7 gives 2 and `ALL_SIZES` gives 5.
        if (size < 0 || width == size)
            total = AddCounts(total, count);
    }
    return total;
}

int SaveData::GetNbCompletedLevels() const {
    return AddCounts(GetNbCompletedLevels(false, ALL_SIZES), GetNbCompletedLevels(true, ALL_SIZES));
}

bool SaveData::CompletedAtLeastOneLevel() const {
    return std::ranges::any_of(
        pack_saves, [](const PackSave& record) { return record.ComputeNbCompletedLevels(Pack::WHOLE_PACK) > 0; });
}

int SaveData::GetNbClassicPacksCompleted() const {
    return GetNbPacksCompleted(false);
}

int SaveData::GetNbPacksCompleted(bool daily) const {
    return static_cast<int>(std::ranges::count_if(pack_saves, [daily](const PackSave& record) {
        const Pack* pack = Packs::Get->GetPack(record.pack_id);
        // A record whose pack can't be found counts for neither kind.
        return pack && pack->IsDaily() == daily && record.IsCompleted();
    }));
}

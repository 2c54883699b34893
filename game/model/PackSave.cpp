/*
 * Answers questions about progress from `completed`, which is indexed by level id. Reading accepts
 * an index outside the list, while marking a level lengthens the list as needed. Levels in
 * progress are not recorded here; `GetLevelStatus` asks the `SaveData` for them.
 */
#include "game/model/PackSave.h"

#include "framework/core/knLog.h"
#include "game/model/Pack.h"
#include "game/model/SaveData.h"

#include <algorithm>

PackSave::PackSave(const Pack* pack) {
    _AddField("_pack_id", pack_id);
    _AddField("_completed", completed);
    _AddField("_started", started);
    Init(pack);
}

void PackSave::Init(const Pack* pack) {
    // Without a pack the record is left as it was.
    if (!pack)
        return;
    pack_id = pack->GetId();
    // Flags already set survive the resize, and added levels start as not completed.
    completed.resize(pack->GetNbLevels());
}

bool PackSave::IsCompletedLevel(int level) const {
    return level >= 0 && level < std::ssize(completed) && completed[level];
}

bool PackSave::IsCompletedLevel(int subPack, int position) const {
    return IsCompletedLevel(Pack::GetLevelId(subPack, position));
}

bool PackSave::IsCompletedSubpack(int subPack) const {
    // A last group of fewer than 20 levels doesn't reach this total: in a pack of 45, ids 40 to 44
    // give 5.
    return ComputeNbCompletedLevels(subPack) == Pack::SUB_PACK_SIZE;
}

bool PackSave::IsCompleted() const {
    return ComputeNbCompletedLevels(Pack::WHOLE_PACK) == std::ssize(completed);
}

int PackSave::ComputeNbCompletedLevels(int subPack) const {
    // Counts every flag, including those after the last full sub-pack.
    if (subPack == Pack::WHOLE_PACK)
        return static_cast<int>(std::count(completed.begin(), completed.end(), true));

    int count = 0;
    for (int position = 0; position < Pack::SUB_PACK_SIZE; ++position)
        count += IsCompletedLevel(subPack, position);
    return count;
}

std::string PackSave::ComputeTextProgression() const {
    return knFormat("%d/%zu", ComputeNbCompletedLevels(Pack::WHOLE_PACK), completed.size());
}

LevelStatus PackSave::GetLevelStatus(int level) const {
    int position = 0;
    const int subPack = Pack::GetSubPackId(level, &position);
    return GetLevelStatus(subPack, position);
}

LevelStatus PackSave::GetLevelStatus(int subPack, int position) const {
    // A record without a `SaveData` can only answer new or completed.
    const bool inProgress = _save_data && _save_data->HasLevelSave(pack_id, subPack, position);
    if (IsCompletedLevel(subPack, position))
        return inProgress ? LevelStatus::CompletedAndInProgress : LevelStatus::Completed;
    return inProgress ? LevelStatus::InProgress : LevelStatus::New;
}

void PackSave::_SetCompleted(int level) {
    if (level < 0)
        return;
    // Level 62 on a list of 60 makes it 63 long, with 60 and 61 left clear.
    if (level >= std::ssize(completed))
        completed.resize(static_cast<std::size_t>(level) + 1);
    completed[level] = true;
}

void PackSave::_SetCompleted(int subPack, int position) {
    _SetCompleted(Pack::GetLevelId(subPack, position));
}

#pragma once

#include "framework/save/knSerializable.h"
#include "game/model/LevelStatus.h"

#include <string>
#include <vector>

class Pack;
class SaveData;

/// The player's progress in one pack. Two records are equal when they are of the same pack.
///
/// A pack may have gained levels since its record was written: a level beyond `completed` counts as not completed, and
/// completing it lengthens the list.
class PackSave : public knSerializable {
public:
    /// Nothing started and nothing completed.
    explicit PackSave(const Pack* pack = nullptr);

    /// Takes the pack's id and one flag for each of its levels.
    void Init(const Pack* pack);

    bool IsCompletedLevel(int level) const;
    bool IsCompletedLevel(int subPack, int position) const;
    bool IsCompletedSubpack(int subPack) const;
    /// Whether no flag is clear, which is true of a record without flags.
    bool IsCompleted() const;

    /// For a sub-pack, or for `Pack::WHOLE_PACK`.
    int ComputeNbCompletedLevels(int subPack) const;
    /// As in "3/60".
    std::string ComputeTextProgression() const;

    /// Only a record that a `SaveData` has handed out knows of levels in progress.
    LevelStatus GetLevelStatus(int level) const;
    LevelStatus GetLevelStatus(int subPack, int position) const;

    /// Sets the flag alone; `SaveData::AddCompletedLevel` also keeps the counters.
    void _SetCompleted(int level);
    void _SetCompleted(int subPack, int position);

    bool operator==(const PackSave& other) const { return pack_id == other.pack_id; }

    std::string pack_id;
    /// One flag a level.
    std::vector<bool> completed;
    bool started = false;

private:
    friend class SaveData;

    const SaveData* _save_data = nullptr;
};

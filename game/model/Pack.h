#pragma once

#include "game/model/LevelDef.h"

#include <string>
#include <string_view>
#include <vector>

class PackSave;

/// The forms of a pack's display name, as in "Pack B", "Pack", "B" and "5 March", "March", "05".
enum class PackName { Full = 0, Heading = 1, Short = 2 };

/// A list of levels in play order, read from one line of a pack file. Every `SUB_PACK_SIZE` consecutive levels form a
/// sub-pack, which has one grid size and may be marked hard. Saves know a level by its pack's id and its index here.
class Pack {
public:
    static constexpr int SUB_PACK_SIZE = 20;
    /// In place of a sub-pack: all the levels of the pack.
    static constexpr int WHOLE_PACK = -1;

    /// Takes what it can read; whatever is missing or of the wrong type counts as empty or zero.
    explicit Pack(std::string_view line);

    /// The sub-pack of a level and, where asked for, the level's position in it.
    static int GetSubPackId(int level, int* position = nullptr);
    static int GetLevelId(int subPack, int position);

    const std::string& GetId() const { return _id; }
    /// The position among the classic packs, or among the packs of its day.
    int GetOrder() const { return _order; }
    int GetDailyDay() const;

    bool HasTag(std::string_view tag) const;
    bool IsDaily() const;

    int GetNbLevels() const { return static_cast<int>(_levels.size()); }
    /// The number of full sub-packs.
    int GetNbSubPacks() const { return GetNbLevels() / SUB_PACK_SIZE; }
    /// An index outside the pack is reported and gives a level without cells.
    const LevelDef& GetLevelDef(int level) const;

    bool IsHard(int subPack) const;
    /// The width of the sub-pack's grids.
    int GetSubPackSize(int subPack) const;
    std::string GetSizeString(int subPack) const;

    std::string GetName(PackName which) const;
    std::string GetAnalyticsName() const;
    /// `names` is empty, or holds the three forms in the order of `PackName`.
    void SetNamesAndOrderId(std::vector<std::string> names, int order);

    /// As in "3/20", for a sub-pack or for `WHOLE_PACK`.
    std::string ComputeTextProgression(int completed, int subPack) const;
    std::string ComputeTextProgression(const PackSave& save, int subPack) const;

    /// This pack's levels under the id of a calendar day.
    Pack CopyForDay(std::string id, int day) const;

private:
    std::string _id;
    /// Filled on first use unless a day list has named the pack.
    mutable std::vector<std::string> _names;
    int _order = 0;
    int _daily_day = 0;
    std::vector<std::string> _tags;
    std::vector<bool> _hard;
    std::vector<LevelDef> _levels;
};

#pragma once

#include "framework/core/knContent.h"
#include "framework/core/knSingleton.h"
#include "game/model/Pack.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every level of the game, loaded at start-up. Classic packs are played as they are shipped. The shipped daily packs
/// ("d-SLOT-NN") are a stock that the calendar cycles through: a day's packs ("D-DAY-NN") are copies made on demand,
/// so that each day keeps its own progress. A `Pack*` stays valid for as long as this object lives.
class Packs : public knContent, public knSingleton<Packs> {
public:
    /// Today and the days before it whose daily packs are on offer.
    static constexpr int NB_DAYS = 14;

    /// The ids of the shipped and of the player's daily packs, from a day and a number within that day.
    static constexpr const char* source_pack_format = "d-%06d-%02d";
    static constexpr const char* saveable_pack_format = "D-%06d-%02d";

    Packs();
    ~Packs() override;

    /// Queues "levels/NAME.packs.knz" for `Load`; a name with a slash is a path of its own.
    void PreLoad(std::string name);
    void Load() override;
    bool IsLoaded() const override;

    /// Whether a pack file could not be read. An id that finds no pack may then be good all the same, so the progress
    /// saved under it must be kept.
    bool HasLoadFailed() const { return _load_failed; }

    /// Null for an unknown id.
    Pack* GetPack(std::string_view id);

    int GetNbClassicPacks() const { return static_cast<int>(_classic.size()); }
    /// Null outside the list.
    Pack* GetClassicPack(int index);
    /// -1 when no classic pack has that id.
    int GetOrderFromClassicPackId(std::string_view id) const;
    int ComputeNbClassicLevels() const;

    /// The packs of today (0) or of an earlier day. "Today" stays what it was at the first call, until `ResetDaily`.
    std::vector<Pack*> GetDailyPacks(int daysBack);
    /// Whether `GetDailyPacks` lists it for some day. False until that has been called.
    bool IsOnOffer(const Pack* pack) const;
    void ResetDaily();
    /// 0 while there are no daily packs.
    int GetPacksPerDay() const { return _packs_per_day; }

    /// The next classic pack, or the next pack of the same day. The last one is its own successor; a daily pack that
    /// is no longer on offer has none.
    Pack* GetNextPack(const Pack* pack);

    /// As in "5×7".
    static std::string SizeStringFromLevelSize(int w, int h);

private:
    struct DailyId {
        int day;
        int number;
    };

    void _LoadPackFile(const std::string& name);
    Pack* _CreatePlayerPack(std::string_view id);
    void _BuildDayLists();
    static std::optional<DailyId> _ExtractIdAndPackPerDayFromDailyId(std::string_view id, bool shipped);
    static Pack* _GetNextPack(const std::vector<Pack*>& list, const Pack* pack);

    std::deque<std::string> _pending;
    /// Owns every pack; a deque never moves its elements.
    std::deque<Pack> _store;
    std::vector<Pack*> _classic;
    std::vector<Pack*> _shipped_daily;
    std::vector<Pack*> _player_daily;
    std::array<std::vector<Pack*>, NB_DAYS> _day_lists;
    int _nb_shipped_days = 0;
    int _packs_per_day = 0;
    bool _load_failed = false;
};

/*
 * Loads pack files into one store and finds packs by id, by order or as the successor of another.
 * `PreLoad` only queues names; `Load` works through the queue and sorts the packs into classic and
 * shipped daily ones. Player dailies are instead created when `GetPack` first meets their id.
 */
#include "game/model/Packs.h"

#include "framework/core/knGenerics.h"
#include "framework/core/knLog.h"

#include <algorithm>

namespace {

// The two prefixes differ only in case, and the comparison respects it.
constexpr std::string_view SHIPPED_DAILY_PREFIX = "d-";
constexpr std::string_view PLAYER_DAILY_PREFIX = "D-";

Pack* FindById(const std::vector<Pack*>& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &Pack::GetId);
    return found == list.end() ? nullptr : *found;
}

} // namespace

Packs::Packs() : knContent("packs", true), knSingleton(this) {}

Packs::~Packs() {
    if (!Get)
        knLog::Error("not Get pointer");
}

void Packs::PreLoad(std::string name) {
    _pending.push_back(std::move(name));
}

void Packs::Load() {
    knContent::Load();
    // Queue order decides the order of the classic packs. A file that fails also leaves the queue,
    // so `IsLoaded` turns true regardless and `_load_failed` keeps the failure.
    for (; !_pending.empty(); _pending.pop_front())
        _LoadPackFile(_pending.front());

    if (_shipped_daily.empty())
        return;
    // Day and number count from zero, so a last id with day 29 and number 2 means 30 days of 3
    // packs. This relies on the files listing the daily packs in ascending order.
    if (const auto last = _ExtractIdAndPackPerDayFromDailyId(_shipped_daily.back()->GetId(), true)) {
        _nb_shipped_days = last->day + 1;
        _packs_per_day = last->number + 1;
    }
}

bool Packs::IsLoaded() const {
    return _pending.empty();
}

void Packs::_LoadPackFile(const std::string& name) {
    // A bare name is looked up under levels/, while one with a slash or backslash is taken as a
    // path.
    const std::string path = name.find_first_of("/\\") == std::string::npos ? "levels/" + name : name;
    std::string text;
    if (!knGenerics::LoadFile(path + ".packs.knz", text, knFileFormat::KNZ)) {
        knLog::Error("Could not load %s", path.c_str());
        knLog::Error("could not load pack");
        _load_failed = true;
    }

    for (const std::string& line : knGenerics::SplitEachLine(text)) {
        if (line.empty())
            continue;
        // The lists keep pointers into the store, so its elements must not move as it grows.
        Pack& pack = _store.emplace_back(line);
        // The order is taken before the pack joins the list, so it equals its index there. The tag
        // chooses the list here, but `GetPack` goes by the id's prefix, so a shipped daily pack
        // needs both to be found.
        if (!pack.IsDaily())
            pack.SetNamesAndOrderId({}, GetNbClassicPacks());
        (pack.IsDaily() ? _shipped_daily : _classic).push_back(&pack);
    }
}

Pack* Packs::GetPack(std::string_view id) {
    if (id.starts_with(SHIPPED_DAILY_PREFIX))
        return FindById(_shipped_daily, id);
    if (!id.starts_with(PLAYER_DAILY_PREFIX))
        return FindById(_classic, id);

    // Searching first gives a known id the same pack object again.
    Pack* existing = FindById(_player_daily, id);
    return existing ? existing : _CreatePlayerPack(id);
}

Pack* Packs::GetClassicPack(int index) {
    return index >= 0 && index < GetNbClassicPacks() ? _classic[index] : nullptr;
}

int Packs::GetOrderFromClassicPackId(std::string_view id) const {
    const auto found = std::ranges::find(_classic, id, &Pack::GetId);
    return found == _classic.end() ? -1 : static_cast<int>(found - _classic.begin());
}

int Packs::ComputeNbClassicLevels() const {
    int count = 0;
    for (const Pack* pack : _classic)
        count += pack->GetNbLevels();
    return count;
}

Pack* Packs::GetNextPack(const Pack* pack) {
    // Null means that the pack isn't in that list, so the search moves on to the daily lists, one
    // day at a time.
    Pack* next = _GetNextPack(_classic, pack);
    for (int daysBack = 0; !next && daysBack < NB_DAYS; ++daysBack)
        next = _GetNextPack(GetDailyPacks(daysBack), pack);
    return next;
}

Pack* Packs::_GetNextPack(const std::vector<Pack*>& list, const Pack* pack) {
    const auto found = std::ranges::find(list, pack);
    if (found == list.end())
        return nullptr;
    // The last pack is its own successor: in A, B, C, A gives B and C gives C.
    return found + 1 == list.end() ? *found : found[1];
}

std::string Packs::SizeStringFromLevelSize(int w, int h) {
    return knFormat("%d×%d", w, h);
}

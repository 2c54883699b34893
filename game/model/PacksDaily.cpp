#include "framework/core/knGenerics.h"
#include "framework/core/knLoc.h"
#include "framework/core/knLog.h"
#include "game/debug/Debug.h"
#include "game/model/Packs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono;

constexpr int FIRST_YEAR = 2017;
/// Leap year or not, so that a day's number follows from its year and its place in it.
constexpr int DAY_NUMBERS_PER_YEAR = 366;

/// The local date, as a count of days. Stepping through those never meets a day of 23 or 25 hours.
sys_days GetToday() {
    const knDateTime now = knGenerics::Get->GetLocalDateTime();
    return sys_days(year(now.year) / (now.month + 1) / now.day) + days(Debug::_DBG_additional_days);
}

int GetDayNumber(sys_days date) {
    const year itsYear = year_month_day(date).year();
    const days dayOfYear = date - sys_days(itsYear / January / 1);
    return (static_cast<int>(itsYear) - FIRST_YEAR) * DAY_NUMBERS_PER_YEAR + static_cast<int>(dayOfYear.count());
}

/// In the order of `PackName`.
std::vector<std::string> GetDayNames(year_month_day date) {
    const auto dayOfMonth = static_cast<int>(static_cast<unsigned>(date.day()));
    const auto monthFromOne = static_cast<int>(static_cast<unsigned>(date.month()));
    return {knLoc::Get->FormatDateDayMonth(dayOfMonth, monthFromOne - 1),
            knLoc::Get->GetText(knFormat("month%d", monthFromOne)), knFormat("%02d", dayOfMonth)};
}

} // namespace

std::vector<Pack*> Packs::GetDailyPacks(int daysBack) {
    if (daysBack >= NB_DAYS)
        knLog::Error("invalid param to GetDailyPacks");
    if (daysBack < 0 || daysBack >= NB_DAYS)
        return {};

    if (_day_lists.front().empty())
        _BuildDayLists();
    return _day_lists[daysBack];
}

bool Packs::IsOnOffer(const Pack* pack) const {
    return std::ranges::any_of(_day_lists, [pack](const auto& list) { return std::ranges::count(list, pack) > 0; });
}

void Packs::ResetDaily() {
    _day_lists.fill({});
}

void Packs::_BuildDayLists() {
    // Today's list can be empty while the others are not, when the stock lacks today's slot.
    ResetDaily();
    if (_packs_per_day <= 0)
        return;

    sys_days date = GetToday();
    for (std::vector<Pack*>& list : _day_lists) {
        const std::vector<std::string> names = GetDayNames(date);
        for (int number = 0; number < _packs_per_day; ++number) {
            if (Pack* pack = GetPack(knFormat(saveable_pack_format, GetDayNumber(date), number))) {
                pack->SetNamesAndOrderId(names, number);
                list.push_back(pack);
            }
        }
        date -= days(1);
    }
}

Pack* Packs::_CreatePlayerPack(std::string_view id) {
    const std::optional<DailyId> wanted = _ExtractIdAndPackPerDayFromDailyId(id, false);
    if (!wanted || _nb_shipped_days <= 0)
        return nullptr;

    // A clock set before the first year gives negative days, which have their packs too.
    const int slot = (wanted->day % _nb_shipped_days + _nb_shipped_days) % _nb_shipped_days;
    const Pack* source = GetPack(knFormat(source_pack_format, slot, wanted->number));
    if (!source)
        return nullptr;
    return _player_daily.emplace_back(&_store.emplace_back(source->CopyForDay(std::string(id), wanted->day)));
}

std::optional<Packs::DailyId> Packs::_ExtractIdAndPackPerDayFromDailyId(std::string_view id, bool shipped) {
    const char* format = shipped ? source_pack_format : saveable_pack_format;
    DailyId parts{};
    if (std::sscanf(std::string(id).c_str(), format, &parts.day, &parts.number) != 2)
        return std::nullopt;
    return parts;
}

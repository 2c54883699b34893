/*
 * Builds the texts for a pack's size, name and progress, and its name for analytics. The display
 * names are put together on first use and then kept, while the other texts are computed on each
 * call.
 */
#include "framework/core/knLoc.h"
#include "framework/core/knLog.h"
#include "game/model/Pack.h"
#include "game/model/PackSave.h"
#include "game/model/Packs.h"

#include <algorithm>

std::string Pack::GetSizeString(int subPack) const {
    const int size = GetSubPackSize(subPack);
    return Packs::SizeStringFromLevelSize(size, size);
}

std::string Pack::GetName(PackName which) const {
    if (_names.empty()) {
        if (IsDaily())
            knLog::Error("should not happen with not classic packs");
        const std::string& heading = knLoc::Get->GetText("classicpack");
        // The order must match the values of `PackName`, which index this list. Once filled, it
        // keeps its wording until `SetNamesAndOrderId` replaces it.
        _names = {heading + " " + _id, heading, _id};
    }
    const auto index = static_cast<std::size_t>(which);
    return index < _names.size() ? _names[index] : std::string();
}

std::string Pack::GetAnalyticsName() const {
    if (!IsDaily())
        return "classic_" + _id;

    for (int daysBack = 0; daysBack < Packs::NB_DAYS; ++daysBack) {
        const std::vector<Pack*> day = Packs::Get->GetDailyPacks(daysBack);
        // Packs are compared by address, so another copy with the same id is not a match. The
        // second pack of the list for `daysBack` 1 becomes "daily_1_1".
        if (const auto found = std::ranges::find(day, this); found != day.end())
            return knFormat("daily_%d_%td", daysBack, found - day.begin());
    }
    return _id;
}

std::string Pack::ComputeTextProgression(int completed, int subPack) const {
    return knFormat("%d/%d", completed, subPack == WHOLE_PACK ? GetNbLevels() : SUB_PACK_SIZE);
}

std::string Pack::ComputeTextProgression(const PackSave& save, int subPack) const {
    return ComputeTextProgression(save.ComputeNbCompletedLevels(subPack), subPack);
}

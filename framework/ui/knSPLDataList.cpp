#include "framework/ui/knSPLDataList.h"

#include "framework/core/knLog.h"
#include "framework/ui/knSPLData.h"

#include <map>

namespace {

/// Loading a name again overwrites its entry in place, so the actions that point to it stay valid.
std::map<std::string, knSPLData> sets;

} // namespace

void knSPLDataList::Load(const std::string& prefix) {
    const std::size_t slash = prefix.rfind('/');
    const auto [entry, isNew] = sets.try_emplace(slash == std::string::npos ? prefix : prefix.substr(slash + 1));
    if (!isNew)
        knLog::Error("SPLData %s already added", prefix.c_str());
    entry->second.LoadSPL(prefix);
}

const knSPLData* knSPLDataList::Get(const std::string& name) {
    const auto found = sets.find(name);
    if (found != sets.end())
        return &found->second;
    knLog::Error("could not find spl (%s)", name.c_str());
    return nullptr;
}

void knSPLDataList::Clear() {
    sets.clear();
}

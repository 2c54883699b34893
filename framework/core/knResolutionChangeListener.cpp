#include "framework/core/knResolutionChangeListener.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

/// Keyed by a serial number rather than by address, which a new listener may take over from a destroyed one.
std::map<std::uint64_t, knResolutionChangeListener*>& Listeners() {
    static std::map<std::uint64_t, knResolutionChangeListener*> listeners;
    return listeners;
}

std::uint64_t nextSerial = 0;

} // namespace

void knResolutionChangeListener::NotifyAll() {
    // The order is settled here, because a listener's priority can't be asked while its base is being constructed.
    using Entry = std::pair<std::uint64_t, knResolutionChangeListener*>;
    std::vector<Entry> order(Listeners().begin(), Listeners().end());
    std::ranges::stable_sort(order, std::greater(), [](const Entry& entry) { return entry.second->GetRCLPriority(); });

    for (const auto& [serial, listener] : order) {
        if (Listeners().contains(serial))
            listener->OnResolutionChange();
    }
}

knResolutionChangeListener::knResolutionChangeListener() : _serial(nextSerial++) {
    Listeners().emplace(_serial, this);
}

knResolutionChangeListener::~knResolutionChangeListener() {
    Listeners().erase(_serial);
}

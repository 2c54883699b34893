#pragma once

#include "engine/system/SafeList.h"

#include <memory>

namespace engine {

/// Keeps a callback registered; the callback is never called once this is gone or reset. It may outlive the list.
using Subscription = std::shared_ptr<const void>;

/// Callbacks in ascending order of priority, equal priorities in the order of registration.
template <class Callback>
class CallbackList {
public:
    [[nodiscard]] Subscription add(Callback callback, int priority = 0) {
        auto held = std::make_shared<const Callback>(std::move(callback));
        _entries.removeIf([](const Entry& entry) { return entry.callback.expired(); });
        _entries.addSorted({held, priority}, [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
        return held;
    }

    /// Hands each callback to `visit`. Callbacks may come and go meanwhile.
    template <class Visit>
    void forEach(Visit visit) {
        _entries.forEach([&](const Entry& entry) {
            if (const auto callback = entry.callback.lock())
                visit(*callback);
        });
    }

    template <class... Args>
    void call(const Args&... args) {
        forEach([&](const Callback& callback) { callback(args...); });
    }

private:
    struct Entry {
        std::weak_ptr<const Callback> callback;
        int priority;
    };

    SafeList<Entry> _entries;
};

} // namespace engine

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

/// A list that may be changed while it is walked, also by a walk within a walk. A walk never reaches an item that has
/// been removed, nor one that was added after the walk began.
template <class T>
class SafeList {
public:
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    const T& operator[](std::size_t index) const { return _entries[index].item; }

    void add(T item) { insert(size(), std::move(item)); }

    /// Adds the item in front of the first one that it `precedes`, so behind its equals.
    template <class Precedes>
    void addSorted(T item, Precedes precedes) {
        const auto next = std::find_if(_entries.begin(), _entries.end(),
                                       [&](const Entry& entry) { return precedes(item, entry.item); });
        insert(static_cast<std::size_t>(next - _entries.begin()), std::move(item));
    }

    template <class Predicate>
    void removeIf(Predicate matches) {
        // The items die after the list is whole again, since a destructor may come back to it.
        std::vector<T> removed;
        for (std::size_t index = size(); index-- > 0;) {
            if (!matches(_entries[index].item))
                continue;
            removed.push_back(std::move(_entries[index].item));
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
            for (std::size_t& next : _walks)
                next -= next > index ? 1 : 0;
        }
    }

    template <class U>
    void remove(const U& item) {
        removeIf([&](const T& other) { return other == item; });
    }

    void clear() {
        removeIf([](const T&) { return true; });
    }

    /// Calls `visit` with a copy of each item in order, so that an item which owns something outlives its call.
    template <class Visit>
    void forEach(Visit visit) {
        const std::uint64_t newest = _additions;
        const std::size_t walk = _walks.size();
        _walks.push_back(0);
        while (_walks[walk] < size()) {
            const Entry entry = _entries[_walks[walk]++];
            if (entry.serial <= newest)
                visit(entry.item);
        }
        _walks.pop_back();
    }

private:
    struct Entry {
        T item;
        std::uint64_t serial;
    };

    void insert(std::size_t index, T item) {
        _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(index), {std::move(item), ++_additions});
        for (std::size_t& next : _walks)
            next += next > index ? 1 : 0;
    }

    std::vector<Entry> _entries;
    std::vector<std::size_t> _walks; ///< For each walk under way, the index that it visits next.
    std::uint64_t _additions = 0;
};

} // namespace engine

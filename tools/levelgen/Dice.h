#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace levelgen {

/// Random choices that are the same on every compiler and library, which the standard distributions are not.
class Dice {
public:
    explicit Dice(std::initializer_list<std::uint32_t> seeds) {
        std::seed_seq sequence(seeds);
        _source.seed(sequence);
    }

    /// 0 to `count` - 1.
    int Below(int count) { return static_cast<int>(_source() % static_cast<std::uint32_t>(count)); }
    /// Both ends included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    bool Toss() { return Chance(50); }

    template <class List>
    auto& Pick(List& list) {
        return list[Below(static_cast<int>(list.size()))];
    }

private:
    std::mt19937 _source;
};

} // namespace levelgen

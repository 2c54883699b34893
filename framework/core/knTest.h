#pragma once

#include <cstdint>
#include <optional>

/// Switches for tests. The game never sets them.
struct knTest {
    /// Saves go to files of their own, and simulated ads open no popup.
    static inline bool TestMode = false;

    /// When set, what knGenerics takes for the present, in seconds since 1970.
    static inline std::optional<std::int64_t> UTCTime;
};

#pragma once

#include "framework/core/knGenerics.h"

/// The clock and the calendar of a POSIX system.
class knGenericsImpl : public knGenerics {
public:
    std::int64_t GetUTCTime() const override;
    void Sleep(float seconds) const override;
    knDateTime GetLocalDateTime(std::optional<std::int64_t> when = std::nullopt) const override;
};

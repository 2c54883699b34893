/*
 * Reads the time from the system clock and the calendar from the POSIX local time functions.
 * GetLocalDateTime asks GetUTCTime when it is given no moment, so both follow the same clock.
 */
#include "framework/core/knGenericsImpl.h"

#include "framework/core/knTest.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

constexpr int FIRST_CALENDAR_YEAR = 1900;

} // namespace

std::int64_t knGenericsImpl::GetUTCTime() const {
    // A time set in knTest takes the place of the clock, and so also moves the present of
    // GetLocalDateTime.
    return knTest::UTCTime.value_or(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

void knGenericsImpl::Sleep(float seconds) const {
    using namespace std::chrono;
    // Any fraction of a microsecond is cut off; 0.25 seconds become 250000 microseconds.
    std::this_thread::sleep_for(duration_cast<microseconds>(duration<float>(seconds)));
}

knDateTime knGenericsImpl::GetLocalDateTime(std::optional<std::int64_t> when) const {
    const std::time_t time = when ? *when : GetUTCTime();
    std::tm local{};
    // The player may have changed time zone since the last call, which localtime_r need not notice by itself.
    tzset();
    localtime_r(&time, &local);
    // tm_year counts from 1900, so 124 stands for 2024. The other fields already count as
    // knDateTime does.
    return {.year = local.tm_year + FIRST_CALENDAR_YEAR,
            .month = local.tm_mon,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .year_day = local.tm_yday};
}

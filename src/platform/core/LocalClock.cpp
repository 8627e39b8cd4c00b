/*
 * Supplies local time from one of two sources: a stored tick count if there is one, otherwise the
 * system clock shifted by the local offset. Advancing reads the current source and stores the
 * result, so it also stops the clock from following the machine.
 */
#include "platform/core/LocalClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::uint64_t unixEpochTicks = 719162ULL * 86400ULL * LocalClock::ticksPerSecond;

std::uint64_t machineLocalTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                now.time_since_epoch())
                                .count();
    // tm_gmtoff is in seconds east of UTC: two hours ahead is 7200, which adds 7,200,000,000,000
    // ns.
    const std::int64_t localNs = sinceEpoch + static_cast<std::int64_t>(local.tm_gmtoff) *
                                                  1'000'000'000LL;
    return unixEpochTicks + static_cast<std::uint64_t>(localNs / 100);
}
}  // namespace

std::uint64_t LocalClock::now() const { return fixed_ ? *fixed_ : machineLocalTicks(); }

void LocalClock::advance(double seconds) {
    const auto delta = static_cast<std::int64_t>(std::llround(seconds * ticksPerSecond));
    const std::uint64_t base = now();
    // The base is unsigned, so a negative step is subtracted by its size: -1.5 seconds takes away
    // 15,000,000 ticks.
    fixed_ = delta >= 0 ? base + static_cast<std::uint64_t>(delta)
                        : base - static_cast<std::uint64_t>(-delta);
}

}  // namespace platform

#pragma once
#include <cmath>
#include <cstdint>

namespace platform {

// Game time as whole nanoseconds, so a delay is the same number of frames on every machine.
class GameTime {
public:
    static constexpr std::int64_t ticksPerSecond = 1'000'000'000;
    static std::int64_t toTicks(double seconds) {
        return static_cast<std::int64_t>(std::llround(seconds * ticksPerSecond));
    }

    GameTime() = default;
    GameTime(std::int64_t ticks, std::int64_t deltaTicks)
        : ticks_(ticks), deltaTicks_(deltaTicks) {}

    std::int64_t ticks() const { return ticks_; }
    double seconds() const { return static_cast<double>(ticks_) / ticksPerSecond; }
    double deltaSeconds() const { return static_cast<double>(deltaTicks_) / ticksPerSecond; }
    std::int64_t deltaTicks() const { return deltaTicks_; }

    void advance(std::int64_t ticks) {
        deltaTicks_ = ticks;
        ticks_ += ticks;
    }

private:
    std::int64_t ticks_ = 0;
    std::int64_t deltaTicks_ = 0;
};

}  // namespace platform

#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// Local date and time as 100-ns ticks since midnight, 1 January of the year 1.
// Follows the machine's clock until a test or script sets it; then it only moves when told.
class LocalClock {
public:
    static constexpr std::uint64_t ticksPerSecond = 10'000'000;

    std::uint64_t now() const;
    void set(std::uint64_t ticks) { fixed_ = ticks; }
    void advance(double seconds);

private:
    std::optional<std::uint64_t> fixed_;
};

}  // namespace platform

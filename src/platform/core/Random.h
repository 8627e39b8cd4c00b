#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The game's one random source; seeded so scripted runs repeat exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = 12345) : generator_(seed) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }
    // An integer in [min, maxExclusive); min itself when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
    }

private:
    std::mt19937 generator_;
};

}  // namespace platform

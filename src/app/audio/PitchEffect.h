#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace app {

// A mixer effect that plays a looping mono clip at a rate that may change while it plays:
// it reads the clip itself, between samples where the rate falls, and writes the channel's
// stereo stream over what the chunk gave. The rate is set from the main thread, read on the
// mixer's.
class PitchEffect {
public:
    // Before the channel starts (the mixer does not run an idle channel's effects).
    void reset(const std::int16_t* samples, std::size_t count, float rate);
    void setRate(float rate) { rate_.store(rate, std::memory_order_relaxed); }

    // The mixer's callback; UDATA is the PitchEffect.
    static void apply(int channel, void* stream, int bytes, void* udata);

private:
    const std::int16_t* samples_ = nullptr;
    std::size_t count_ = 0;
    double position_ = 0.0;
    std::atomic<float> rate_{1.0f};
};

}  // namespace app

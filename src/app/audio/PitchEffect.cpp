/*
 * Resamples a looping clip for the mixer: reset() sets the clip and goes to its beginning, then
 * each apply() call fills one buffer and leaves position_ where the next goes on.
 */
#include "app/audio/PitchEffect.h"

#include <cmath>

namespace app {

void PitchEffect::reset(const std::int16_t* samples, std::size_t count, float rate) {
    samples_ = samples;
    count_ = count;
    position_ = 0.0;
    setRate(rate);
}

void PitchEffect::apply(int /*channel*/, void* stream, int bytes, void* udata) {
    auto& self = *static_cast<PitchEffect*>(udata);
    if (!self.samples_ || self.count_ == 0) return;
    const double rate = std::fmax(0.05, self.rate_.load(std::memory_order_relaxed));
    auto* out = static_cast<std::int16_t*>(stream);
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t));
    const auto length = static_cast<double>(self.count_);
    for (std::size_t f = 0; f < frames; ++f) {
        const auto at = static_cast<std::size_t>(self.position_);
        // At position 2.25, between samples 100 and 200, the value is 100 + 100 * 0.25 = 125.
        const double share = self.position_ - static_cast<double>(at);
        const double a = self.samples_[at];
        // The last sample blends into the first, so the loop closes smoothly.
        const double b = self.samples_[(at + 1) % self.count_];
        const auto value = static_cast<std::int16_t>(std::lround(a + (b - a) * share));
        out[2 * f] = value;
        out[2 * f + 1] = value;
        self.position_ += rate;
        // Whole rounds are taken off: with length 4, position 9.5 becomes 1.5.
        if (self.position_ >= length)
            self.position_ -= length * std::floor(self.position_ / length);
    }
}

}  // namespace app

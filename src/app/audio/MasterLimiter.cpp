#include "app/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace app {

namespace {
constexpr float fullScale = static_cast<float>(std::numeric_limits<std::int16_t>::max());
}

MasterLimiter::MasterLimiter(const Settings& settings)
    : settings_(settings),
      lookahead_(static_cast<std::size_t>(std::max(settings.lookaheadFrames, 1))),
      releaseStep_(1.0f - std::exp(-1.0f / (settings.releaseSeconds *
                                            static_cast<float>(settings.sampleRate)))),
      delayed_(lookahead_ * static_cast<std::size_t>(settings.channels), 0),
      needed_(lookahead_, 1.0f),
      released_(lookahead_, 1.0f) {}

float MasterLimiter::neededGain(const std::int16_t* frame) const {
    int peak = 0;
    for (int c = 0; c < settings_.channels; ++c) peak = std::max(peak, std::abs(int{frame[c]}));
    const float loudest = static_cast<float>(peak) * settings_.makeup;
    const float allowed = settings_.ceiling * fullScale;
    return loudest > allowed ? allowed / loudest : 1.0f;
}

// Each frame's gain is the mean, over the last lookahead frames, of a gain that is never
// above what any frame of the lookahead window after it needs; so the mean is below what the
// oldest frame, the one played now, needs.
void MasterLimiter::process(std::int16_t* samples, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(settings_.channels);
    const float limit = settings_.ceiling * fullScale;
    // Summed afresh each time, so rounding cannot drift over a long session.
    float releasedSum = std::accumulate(released_.begin(), released_.end(), 0.0f);
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * channels;
        needed_[at_] = neededGain(frame);
        const float windowLow = *std::min_element(needed_.begin(), needed_.end());
        release_ =
            windowLow < release_ ? windowLow : release_ + (windowLow - release_) * releaseStep_;
        releasedSum += release_ - released_[at_];
        released_[at_] = release_;
        const float gain = releasedSum / static_cast<float>(lookahead_) * settings_.makeup;

        std::int16_t* slot = delayed_.data() + at_ * channels;
        at_ = (at_ + 1) % lookahead_;
        const std::int16_t* oldest = delayed_.data() + at_ * channels;
        for (std::size_t c = 0; c < channels; ++c) {
            slot[c] = frame[c];
            const float out = std::clamp(static_cast<float>(oldest[c]) * gain, -limit, limit);
            frame[c] = static_cast<std::int16_t>(std::lround(out));
        }
    }
}

void MasterLimiter::apply(void* udata, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<MasterLimiter*>(udata);
    const auto frames = static_cast<std::size_t>(bytes) /
                        (static_cast<std::size_t>(self.settings_.channels) * sizeof(std::int16_t));
    self.process(reinterpret_cast<std::int16_t*>(stream), frames);
}

}  // namespace app

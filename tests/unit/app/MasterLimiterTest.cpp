// The master limiter: a quiet mix comes out made up and unchanged in shape, a loud one never
// reaches the ceiling, and after a loud stretch the gain comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "app/audio/MasterLimiter.h"

namespace {

constexpr int rate = 44100;

app::MasterLimiter::Settings settings() {
    app::MasterLimiter::Settings s;
    s.makeup = 4.0f;
    s.ceiling = 0.9f;
    s.lookaheadFrames = 64;
    s.releaseSeconds = 0.08f;
    s.sampleRate = rate;
    s.channels = 2;
    return s;
}

// Stereo frames of a sine at AMPLITUDE (of full scale), the right channel at half.
std::vector<std::int16_t> sine(float amplitude, double seconds, double hz = 440.0) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<std::int16_t> out(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const double v = amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * f / rate);
        out[2 * f] = static_cast<std::int16_t>(std::lround(v));
        out[2 * f + 1] = static_cast<std::int16_t>(std::lround(v / 2));
    }
    return out;
}

// Runs SAMPLES through LIMITER in the mixer's buffer size.
std::vector<std::int16_t> limited(app::MasterLimiter& limiter, std::vector<std::int16_t> samples) {
    for (std::size_t at = 0; at < samples.size(); at += 2048) {
        const std::size_t frames = std::min<std::size_t>(1024, (samples.size() - at) / 2);
        limiter.process(samples.data() + at, frames);
    }
    return samples;
}

int peakOf(const std::vector<std::int16_t>& samples, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

TEST(MasterLimiter, AQuietMixIsMadeUpUnchangedInShape) {
    app::MasterLimiter limiter(settings());
    const auto in = sine(0.2f, 0.2);  // 0.8 of full scale once made up: under the ceiling
    const auto out = limited(limiter, in);
    const std::size_t delay = limiter.latencyFrames() * 2;
    for (std::size_t i = delay; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 4 * in[i - delay], 1) << "sample " << i;
}

TEST(MasterLimiter, ALoudMixNeverReachesTheCeiling) {
    const int ceiling = static_cast<int>(0.9f * 32767.0f);
    struct Case {
        const char* what;
        float amplitude;
        double hz;
    };
    for (const Case& c : {Case{"a loud tone", 0.6f, 440.0}, Case{"a mix at full scale", 1.0f, 90.0},
                          Case{"a sudden click", 1.0f, 5000.0}}) {
        app::MasterLimiter limiter(settings());
        auto in = sine(0.05f, 0.1);
        const auto loud = sine(c.amplitude, 0.3, c.hz);
        in.insert(in.end(), loud.begin(), loud.end());
        const auto out = limited(limiter, in);
        EXPECT_LE(peakOf(out), ceiling) << c.what;
        // Limited, not silenced: the peaks still come close to the ceiling.
        EXPECT_GE(peakOf(out), ceiling * 9 / 10) << c.what;
        // Turned down, not cut flat: hardly a sample sits at the ceiling.
        const auto flat = std::count_if(out.begin(), out.end(),
                                        [&](std::int16_t s) { return std::abs(s) >= ceiling; });
        EXPECT_LT(flat, static_cast<long>(out.size() / 100)) << c.what;
    }
}

TEST(MasterLimiter, TheGainComesBackAfterALoudStretch) {
    app::MasterLimiter limiter(settings());
    auto in = sine(1.0f, 0.5);
    const std::size_t quietFrom = in.size();
    const auto quiet = sine(0.1f, 1.0);
    in.insert(in.end(), quiet.begin(), quiet.end());
    const auto out = limited(limiter, in);
    // Half a second after the loud part the quiet one plays at its made-up level again...
    const int madeUp = static_cast<int>(std::lround(4 * 0.1 * 32767));
    EXPECT_NEAR(peakOf(out, quietFrom + rate), madeUp, madeUp / 100);
    // ...while just after it the gain is still on its way back.
    std::vector<std::int16_t> justAfter(out.begin() + quietFrom + 400,
                                        out.begin() + quietFrom + 2000);
    EXPECT_LT(peakOf(justAfter), madeUp * 9 / 10);
}

}  // namespace

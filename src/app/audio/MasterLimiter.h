#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

// The master bus's limiter. Clips are mixed below full scale so that sounds heard together
// add up without saturating; the limiter brings the mix back up by MAKEUP and turns it down
// where that would pass CEILING, so no sample reaches full scale. It looks a few frames
// ahead, so the gain has come down smoothly by the time a peak plays, and lets the gain back
// up over RELEASE after it. Runs on the mixer's thread; interleaved 16-bit frames.
class MasterLimiter {
public:
    struct Settings {
        float makeup = 1.0f;
        float ceiling = 0.9f;  // of full scale
        int lookaheadFrames = 64;
        float releaseSeconds = 0.08f;
        int sampleRate = 44100;
        int channels = 2;
    };

    explicit MasterLimiter(const Settings& settings);

    // Limits FRAMES frames in place; what comes out is what went in lookahead - 1 frames ago.
    void process(std::int16_t* samples, std::size_t frames);
    std::size_t latencyFrames() const { return lookahead_ - 1; }

    // The mixer's post-mix callback; UDATA is the MasterLimiter.
    static void apply(void* udata, std::uint8_t* stream, int bytes);

private:
    float neededGain(const std::int16_t* frame) const;

    Settings settings_;
    std::size_t lookahead_;
    float releaseStep_;
    // Rings over the last lookahead frames: their samples, the gain each needs, and the
    // released gain of each, whose mean is the gain applied.
    std::vector<std::int16_t> delayed_;
    std::vector<float> needed_;
    std::vector<float> released_;
    float release_ = 1.0f;
    std::size_t at_ = 0;
};

}  // namespace app

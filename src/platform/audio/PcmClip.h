#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// A synthesized sound: mono 16-bit samples at the game's one sample rate.
struct PcmClip {
    static constexpr int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    // A loop's last sample runs straight into its first (music, the engine).
    bool loops = false;

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

}  // namespace platform

#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/PcmClip.h"

namespace platform::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Straight-line segments: up to 1 over `attack`, down to `sustain` over `decay`, held while
// the note lasts, then down to 0 over `release` (seconds).
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// How a note sounds. Noise holds each random value for one period of the note's frequency,
// so a low note rumbles and a high one hisses.
struct Voice {
    Wave wave = Wave::Sine;
    Envelope envelope;
    float glide = 1.0f;      // frequency at the note's end ÷ frequency at its start
    float lowpassHz = 0.0f;  // 0: no filter
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
};

float midiToHz(int note);

// A mono mix being built. A looping buffer wraps what runs past its end back to its start,
// so a note that rings over the loop's seam sounds on unbroken.
class SynthBuffer {
public:
    SynthBuffer(double seconds, bool loops);

    // A note of LENGTH seconds from START (its release rings on after it).
    void addNote(double start, double length, const Voice& voice, float hz, float gain);
    // Normalised so the loudest sample reaches PEAK (0..1) of full scale.
    PcmClip toPcm(float peak) const;
    std::size_t size() const { return mix_.size(); }

private:
    void add(std::size_t index, float value);

    std::vector<float> mix_;
    bool loops_;
    std::uint32_t noiseState_ = 0x9e3779b9u;
};

}  // namespace platform::synth

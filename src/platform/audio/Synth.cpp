/*
 * Mixes synthesized notes into a float buffer and converts the sum to 16-bit samples. For each
 * sample, addNote advances a phase, reads the waveform there, scales it by the EnvelopeRun level,
 * smooths it with a low-pass filter and passes it to add. toPcm scales by the loudest sample of
 * the whole mix, so it belongs after the last note. Noise notes share one random state per buffer,
 * so their order changes the samples they get.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::synth {

namespace {

constexpr double rate = PcmClip::sampleRate;
constexpr double twoPi = 2.0 * std::numbers::pi;

// An envelope sample by sample: straight lines, so each sample adds the segment's step.
class EnvelopeRun {
public:
    // The gate closes after one sample at the earliest, because next() counts before it compares
    // and would never meet a gate at 0.
    EnvelopeRun(const Envelope& e, double length)
        : attackEnd_(samples(e.attack)),
          decayEnd_(attackEnd_ + samples(e.decay)),
          gateOff_(std::max<std::size_t>(1, samples(length))),
          releaseSamples_(samples(e.release)),
          sustain_(e.sustain) {
        step_ = attackEnd_ > 0 ? 1.0f / static_cast<float>(attackEnd_) : 0.0f;
        level_ = attackEnd_ > 0 ? 0.0f : 1.0f;
    }

    // Returns the level for the current sample, then prepares the following one. The gate is
    // tested first, so a note shorter than its attack or decay goes straight to its release.
    float next() {
        const float now = level_;
        ++at_;
        if (at_ == gateOff_) {
            // The fall starts from the level reached so far, not from the sustain level, so an
            // early release makes no jump.
            step_ = releaseSamples_ > 0 ? -level_ / static_cast<float>(releaseSamples_) : 0.0f;
            if (releaseSamples_ == 0) level_ = 0.0f;
        } else if (at_ < gateOff_ && at_ == attackEnd_) {
            level_ = 1.0f;
            step_ = decayEnd_ > attackEnd_
                        ? (sustain_ - 1.0f) / static_cast<float>(decayEnd_ - attackEnd_)
                        : 0.0f;
            if (decayEnd_ == attackEnd_) level_ = sustain_;
        } else if (at_ < gateOff_ && at_ == decayEnd_) {
            // Setting the exact level at a corner drops the rounding error that the added steps
            // have built up.
            level_ = sustain_;
            step_ = 0.0f;
        }
        // After the release the step stays negative, and this floor keeps the level at 0.
        level_ = std::max(0.0f, level_ + step_);
        return now;
    }

private:
    static std::size_t samples(double seconds) {
        return static_cast<std::size_t>(std::max(0.0, seconds) * rate);
    }
    std::size_t attackEnd_, decayEnd_, gateOff_, releaseSamples_;
    float sustain_;
    std::size_t at_ = 0;
    float level_ = 0.0f;
    float step_ = 0.0f;
};

float sine(float phase) {
    // The extra 2049th entry closes the period, so that table[i + 1] exists for the last index,
    // 2047. The table is built once, on the first call.
    static const auto table = [] {
        std::array<float, 2049> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = static_cast<float>(std::sin(twoPi * static_cast<double>(i) / 2048.0));
        return t;
    }();
    const float at = phase * 2048.0f;
    // Expects a phase from 0 to 1. The limit keeps a phase of exactly 1 inside the table, where
    // the share becomes 1 and reads the last entry.
    const auto i = std::min(static_cast<std::size_t>(at), std::size_t{2047});
    const float share = at - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * share;
}

float shape(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine:
            return sine(phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Noise:
            break;
    }
    return 0.0f;
}

}  // namespace

// Note 69 is 440 Hz and twelve notes double the frequency, so 57 gives 220 Hz and 81 gives 880 Hz.
float midiToHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

SynthBuffer::SynthBuffer(double seconds, bool loops)
    : mix_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f), loops_(loops) {}

// In a loop the remainder folds in even a note longer than the whole buffer; otherwise samples
// past the end are dropped. The empty test prevents a remainder by zero.
void SynthBuffer::add(std::size_t index, float value) {
    if (index >= mix_.size()) {
        if (!loops_ || mix_.empty()) return;
        index %= mix_.size();
    }
    mix_[index] += value;
}

void SynthBuffer::addNote(double start, double length, const Voice& voice, float hz, float gain) {
    // A zero length would divide by zero in the glide's exponent below.
    if (length <= 0.0 || start < 0.0) return;
    const auto first = static_cast<std::size_t>(std::lround(start * rate));
    const auto held = static_cast<std::size_t>(length * rate);
    const auto count = static_cast<std::size_t>((length + voice.envelope.release) * rate);
    // The share of the gap to the new sample that the filter closes each time: about 0.3 for 2500
    // Hz. Without a filter it is 1, which passes the sample through unchanged.
    const auto smoothing = static_cast<float>(
        voice.lowpassHz > 0.0f ? 1.0 - std::exp(-twoPi * voice.lowpassHz / rate) : 1.0);
    // The glide multiplies the frequency by the same step each sample while the note is held.
    const auto glideStep =
        static_cast<float>(std::pow(static_cast<double>(voice.glide), 1.0 / (length * rate)));
    const auto vibratoStep = static_cast<float>(voice.vibratoHz / rate);
    EnvelopeRun envelope(voice.envelope, length);
    float perSample = hz / static_cast<float>(rate);
    float phase = 0.0f;
    float vibratoPhase = 0.0f;
    float filtered = 0.0f;
    float noise = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        // The steps multiply up to the whole glide by the note's end, and the release keeps the
        // final pitch.
        if (i < held) perSample *= glideStep;
        float advance = perSample;
        if (voice.vibratoDepth > 0.0f) {
            advance *= 1.0f + voice.vibratoDepth * sine(vibratoPhase);
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
        }
        phase += advance;
        const bool wrapped = phase >= 1.0f;
        // Taking off the whole part, not just 1, also copes with a frequency above the sample
        // rate.
        if (wrapped) phase -= std::floor(phase);
        float sample = 0.0f;
        if (voice.wave == Wave::Noise) {
            // The first sample draws a value too, as the phase has not wrapped yet and the note
            // would begin with silence.
            if (wrapped || i == 0) {
                // A xorshift step, which never reaches 0 from a nonzero state. The division below
                // maps the result to the range -1 to 1.
                noiseState_ ^= noiseState_ << 13;
                noiseState_ ^= noiseState_ >> 17;
                noiseState_ ^= noiseState_ << 5;
                noise = static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
            }
            sample = noise;
        } else {
            sample = shape(voice.wave, phase);
        }
        // The envelope is applied before the filter, so the filter also rounds off abrupt changes
        // of level.
        filtered += smoothing * (sample * envelope.next() - filtered);
        add(first + i, filtered * gain);
    }
}

PcmClip SynthBuffer::toPcm(float peak) const {
    float loudest = 0.0f;
    for (float s : mix_) loudest = std::max(loudest, std::abs(s));
    // A silent mix gets scale 0 instead of a division by zero. Limiting the peak to 1 keeps each
    // scaled sample within 16 bits.
    const float scale = loudest > 0.0f ? std::clamp(peak, 0.0f, 1.0f) * 32767.0f / loudest : 0.0f;
    PcmClip clip;
    clip.loops = loops_;
    clip.samples.reserve(mix_.size());
    for (float s : mix_) clip.samples.push_back(static_cast<std::int16_t>(std::lround(s * scale)));
    return clip;
}

}  // namespace platform::synth

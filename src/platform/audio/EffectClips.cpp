// The game's sound effects: weapons, blasts, the transformation, the engine and the tyres, a
// wreck's fire and sparks, each a few layered notes of tone and noise.
#include <cstdint>

#include "platform/audio/ClipRecipes.h"
#include "platform/audio/Synth.h"

namespace platform::clips {

using synth::SynthBuffer;
using synth::Voice;
using synth::Wave;

namespace {

// A hit that dies away over DECAY seconds, starting at HZ and ending at HZ × GLIDE.
Voice hit(Wave wave, float decay, float glide = 1.0f, float lowpassHz = 0.0f) {
    Voice v;
    v.wave = wave;
    // The 2 ms attack comes before DECAY, so the whole hit lasts slightly longer than DECAY says.
    v.envelope = {0.002f, decay, 0.0f, 0.0f};
    v.glide = glide;
    v.lowpassHz = lowpassHz;
    return v;
}

void addHit(SynthBuffer& buffer, double start, const Voice& voice, float hz, float gain) {
    // The note's length is read from the voice, so a decay of 0.6 lasts 0.602 s and a caller may
    // change the attack after calling hit. The buffer must be long enough for start plus this
    // length.
    buffer.addNote(start, voice.envelope.attack + voice.envelope.decay, voice, hz, gain);
}

}  // namespace

PcmClip explosion() {
    SynthBuffer buffer(1.6, false);
    // The longest layer, 1.402 s within the 1.6 s buffer: noise sinking from 3000 Hz to 150. The
    // sine under it falls from 90 Hz to 31.5.
    addHit(buffer, 0.0, hit(Wave::Noise, 1.4f, 0.05f, 2500.0f), 3000.0f, 1.0f);
    addHit(buffer, 0.0, hit(Wave::Sine, 0.6f, 0.35f), 90.0f, 0.8f);
    addHit(buffer, 0.0, hit(Wave::Noise, 0.3f, 1.0f, 6000.0f), 12000.0f, 0.3f);
    return buffer.toPcm(0.85f);
}

PcmClip grenade() {
    SynthBuffer buffer(1.1, false);
    addHit(buffer, 0.0, hit(Wave::Triangle, 0.02f), 2600.0f, 0.3f);
    // The blast waits 0.05 s so the click before it, over after 0.022 s, is heard by itself. It
    // ends at 0.952 s of 1.1.
    addHit(buffer, 0.05, hit(Wave::Noise, 0.9f, 0.08f, 3500.0f), 4000.0f, 1.0f);
    addHit(buffer, 0.05, hit(Wave::Sine, 0.4f, 0.3f), 120.0f, 0.9f);
    return buffer.toPcm(0.85f);
}

PcmClip carGun() {
    SynthBuffer buffer(0.15, false);
    addHit(buffer, 0.0, hit(Wave::Noise, 0.08f, 1.0f, 5000.0f), 7000.0f, 0.8f);
    addHit(buffer, 0.0, hit(Wave::Square, 0.06f, 0.5f, 3000.0f), 180.0f, 0.5f);
    return buffer.toPcm(0.7f);
}

PcmClip roboGun() {
    SynthBuffer buffer(0.18, false);
    // One square tone dropping from 1800 Hz to 324, with no noise layer, unlike the other two
    // guns.
    addHit(buffer, 0.0, hit(Wave::Square, 0.15f, 0.18f, 6000.0f), 1800.0f, 0.6f);
    return buffer.toPcm(0.6f);
}

PcmClip enemyGun() {
    SynthBuffer buffer(0.2, false);
    // Filtered at half the car gun's cutoffs, 2500 Hz against 5000 and 1500 against 3000, which
    // makes it duller.
    addHit(buffer, 0.0, hit(Wave::Noise, 0.12f, 1.0f, 2500.0f), 3000.0f, 0.8f);
    addHit(buffer, 0.0, hit(Wave::Saw, 0.1f, 0.5f, 1500.0f), 120.0f, 0.5f);
    return buffer.toPcm(0.7f);
}

PcmClip rocket() {
    SynthBuffer buffer(0.9, false);
    Voice whoosh = hit(Wave::Noise, 0.8f, 4.0f, 3000.0f);
    // Replaces the 2 ms attack so the noise swells in. addHit counts it, giving 0.84 s of the 0.9
    // s buffer, while the pitch climbs from 600 Hz to 2400.
    whoosh.envelope.attack = 0.04f;
    addHit(buffer, 0.0, whoosh, 600.0f, 0.8f);
    addHit(buffer, 0.0, hit(Wave::Saw, 0.7f, 1.5f, 400.0f), 90.0f, 0.3f);
    return buffer.toPcm(0.75f);
}

PcmClip impact() {
    SynthBuffer buffer(0.25, false);
    // The body falls from 170 Hz to 59.5; the noise beside it is gone after 0.032 s and marks only
    // the moment of contact.
    addHit(buffer, 0.0, hit(Wave::Sine, 0.18f, 0.35f), 170.0f, 0.9f);
    addHit(buffer, 0.0, hit(Wave::Noise, 0.03f), 9000.0f, 0.4f);
    return buffer.toPcm(0.75f);
}

PcmClip transform() {
    SynthBuffer buffer(1.3, false);
    Voice servo;
    servo.wave = Wave::Saw;
    servo.envelope = {0.03f, 0.1f, 0.8f, 0.05f};
    servo.lowpassHz = 1400.0f;
    servo.vibratoHz = 18.0f;
    servo.vibratoDepth = 0.04f;
    // The first sweep climbs from 180 Hz to 540, where the second begins before sinking to 324.
    // Change one start pitch or glide and the two no longer meet.
    servo.glide = 3.0f;
    buffer.addNote(0.0, 0.55, servo, 180.0f, 0.4f);
    servo.glide = 0.6f;
    buffer.addNote(0.6, 0.45, servo, 540.0f, 0.4f);
    const Voice clank = hit(Wave::Noise, 0.08f, 1.0f, 3000.0f);
    // Clanks mark the start, the gap between the sweeps (0.55 to 0.6 s) and the end.
    for (double at : {0.0, 0.58, 1.1}) addHit(buffer, at, clank, 2500.0f, 0.6f);
    addHit(buffer, 1.1, hit(Wave::Square, 0.12f, 0.5f, 800.0f), 90.0f, 0.5f);
    return buffer.toPcm(0.75f);
}

PcmClip engine() {
    // 22 whole periods of 55 Hz, so the loop's seam falls on the wave's own start.
    constexpr double seconds = 0.4;
    SynthBuffer buffer(seconds, true);
    Voice hum;
    hum.envelope = {0.02f, 0.0f, 1.0f, 0.02f};
    hum.wave = Wave::Saw;
    hum.lowpassHz = 700.0f;
    // The square at 110 Hz fits 44 periods into the same 0.4 s. A length of 0.5 s would hold 27.5
    // periods of 55 Hz and break the seam.
    buffer.addNote(0.0, seconds, hum, 55.0f, 0.6f);
    hum.wave = Wave::Square;
    hum.lowpassHz = 500.0f;
    buffer.addNote(0.0, seconds, hum, 110.0f, 0.25f);
    hum.wave = Wave::Noise;
    hum.lowpassHz = 400.0f;
    buffer.addNote(0.0, seconds, hum, 220.0f, 0.15f);
    return buffer.toPcm(0.5f);
}

PcmClip tyreSqueal() {
    // Whole periods of every voice and of the wobble, so the loop's seam does not click.
    constexpr double seconds = 0.5;
    SynthBuffer buffer(seconds, true);
    Voice squeal;
    squeal.envelope = {0.02f, 0.0f, 1.0f, 0.02f};
    squeal.wave = Wave::Saw;
    squeal.lowpassHz = 2600.0f;
    squeal.vibratoHz = 8.0f;
    squeal.vibratoDepth = 0.03f;
    // In 0.5 s this makes 550 periods, the square 825 and the 8 Hz wobble 4. A new length has to
    // keep all three whole; 0.45 s would cut the wobble at 3.6.
    buffer.addNote(0.0, seconds, squeal, 1100.0f, 0.5f);
    squeal.wave = Wave::Square;
    squeal.lowpassHz = 3200.0f;
    buffer.addNote(0.0, seconds, squeal, 1650.0f, 0.18f);
    squeal.wave = Wave::Noise;
    squeal.vibratoDepth = 0.0f;
    squeal.lowpassHz = 5000.0f;
    buffer.addNote(0.0, seconds, squeal, 6000.0f, 0.2f);
    return buffer.toPcm(0.55f);
}

PcmClip wreckFire() {
    // As long as a wreck smokes: a hiss that dies down, with the fire's crackle thinning out.
    constexpr double seconds = 4.0;
    SynthBuffer buffer(seconds, false);
    Voice hiss = hit(Wave::Noise, 3.6f, 1.0f, 3500.0f);
    // Makes the hiss 3.85 s long, just inside the 4 s buffer.
    hiss.envelope.attack = 0.25f;
    addHit(buffer, 0.0, hiss, 7000.0f, 0.35f);
    const Voice pop = hit(Wave::Noise, 0.012f, 1.0f, 6000.0f);
    // A fixed start value, so the crackle does not vary from one run to the next.
    std::uint32_t state = 0x2545F491u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at
        // least 0 and below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    // Gaps start at 0.03 to about 0.08 s and widen to at most about 0.33 near the end, while the
    // gain fades with the time left. Stopping 0.1 s early leaves room for the last pop, which
    // lasts 0.014 s.
    for (double at = 0.02; at < seconds - 0.1; at += 0.03 + 0.25 * next() * (at / seconds + 0.2))
        addHit(buffer, at, pop, 2500.0f + 3000.0f * next(),
               (0.4f + 0.6f * next()) * static_cast<float>(1.0 - at / seconds));
    return buffer.toPcm(0.6f);
}

PcmClip sparkTick() {
    SynthBuffer buffer(0.12, false);
    addHit(buffer, 0.0, hit(Wave::Triangle, 0.03f, 0.7f), 3200.0f, 0.6f);
    addHit(buffer, 0.0, hit(Wave::Noise, 0.02f, 1.0f, 9000.0f), 12000.0f, 0.4f);
    // A second, lower tick starts once the first, 0.032 s long, has died, so the ear gets two
    // separate clicks.
    addHit(buffer, 0.035, hit(Wave::Triangle, 0.025f, 0.8f), 2600.0f, 0.35f);
    return buffer.toPcm(0.55f);
}

}  // namespace platform::clips

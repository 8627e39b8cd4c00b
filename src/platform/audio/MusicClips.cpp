// The music and the jingles: short procedural loops over four chords, and tunes of a few notes.
#include "platform/audio/ClipRecipes.h"
#include "platform/audio/Music.h"

namespace platform::clips {

using synth::Part;
using synth::Song;
using synth::Voice;
using synth::Wave;

namespace {

// Glide and vibrato keep their defaults here, so a caller that wants them sets them on the
// returned voice.
Voice voice(Wave wave, synth::Envelope envelope, float lowpassHz = 0.0f) {
    Voice v;
    v.wave = wave;
    v.envelope = envelope;
    v.lowpassHz = lowpassHz;
    return v;
}

// The glide of 0.3 drops each hit from 150 Hz to about 45 Hz. The drop takes as long as the note,
// which is one step for a lone 'x', so a faster tempo makes it quicker.
Part kick(const char* pattern, float gain) {
    Voice v = voice(Wave::Sine, {0.002f, 0.25f, 0.0f, 0.15f});
    v.glide = 0.3f;
    return Part{v, pattern, gain, 0, 150.0f};
}

// Noise takes a new random value 6000 times a second here, about every seven samples, and the 5000
// Hz filter dulls it.
Part snare(const char* pattern, float gain) {
    return Part{voice(Wave::Noise, {0.001f, 0.15f, 0.0f, 0.05f}, 5000.0f), pattern, gain, 0,
                6000.0f};
}

// At 20000 Hz the random value changes about every two samples and no filter follows, which makes
// it brighter than the snare.
Part hat(const char* pattern, float gain) {
    return Part{voice(Wave::Noise, {0.001f, 0.04f, 0.0f, 0.01f}), pattern, gain, 0, 20000.0f};
}

// The chord held through each bar, one part per tone.
void addPad(Song& song, const Voice& pad, float gain, int octave) {
    // Each pattern fills all 16 steps, so the tone is struck again at every bar and its release
    // overlaps the next chord.
    for (const char* tone : {"1---------------", "3---------------", "5---------------"})
        song.parts.push_back(Part{pad, tone, gain, octave});
}

}  // namespace

// Four bars at 96 beats per minute last 10 s. The song loops, so releases after the last bar are
// mixed into the first one.
PcmClip menuTheme() {
    Song song{96, {{57, true}, {53, false}, {60, false}, {55, false}}, {}, true, 0.5f};
    addPad(song, voice(Wave::Triangle, {0.3f, 0.5f, 0.6f, 0.4f}), 0.15f, 0);
    song.parts.push_back(Part{voice(Wave::Square, {0.005f, 0.15f, 0.3f, 0.1f}, 2500.0f),
                              "1.3.5.8.5.3.1.3.", 0.12f, 1});
    song.parts.push_back(
        Part{voice(Wave::Triangle, {0.01f, 0.2f, 0.7f, 0.1f}), "1-----1-5-----5-", 0.35f, -1});
    song.parts.push_back(kick("x.......x.......", 0.4f));
    song.parts.push_back(hat("..x...x...x...x.", 0.06f));
    return synth::renderSong(song);
}

// Four bars take about 8.7 s. As the song does not loop, renderSong adds a second of tail, which
// leaves room for the pad's 0.8 s release.
PcmClip introTheme() {
    Song song{110, {{50, true}, {46, false}, {48, false}, {45, false}}, {}, false, 0.55f};
    addPad(song, voice(Wave::Triangle, {0.4f, 0.4f, 0.7f, 0.8f}), 0.15f, 0);
    song.parts.push_back(
        Part{voice(Wave::Sine, {0.005f, 0.3f, 0.2f, 0.2f}), "1...1...1...1-5-", 0.4f, -1});
    song.parts.push_back(
        Part{voice(Wave::Saw, {0.02f, 0.2f, 0.4f, 0.2f}, 1800.0f), "8-------5---3---", 0.1f, 1});
    song.parts.push_back(kick("x.......x...x...", 0.5f));
    return synth::renderSong(song);
}

// The kick falls on all four beats, the snare on the second and fourth, and the hat on every other
// step. At 132 beats per minute the loop lasts about 7.3 s.
PcmClip gameplayTheme() {
    Song song{132, {{52, true}, {48, false}, {50, false}, {47, true}}, {}, true, 0.55f};
    addPad(song, voice(Wave::Saw, {0.1f, 0.3f, 0.6f, 0.2f}, 1200.0f), 0.07f, 0);
    song.parts.push_back(
        Part{voice(Wave::Saw, {0.005f, 0.1f, 0.6f, 0.05f}, 900.0f), "1.1.1.1.1.1.5.8.", 0.3f, -1});
    song.parts.push_back(Part{voice(Wave::Square, {0.005f, 0.12f, 0.4f, 0.08f}, 3000.0f),
                              "1..3..5.8..5..3.", 0.12f, 1});
    song.parts.push_back(kick("x...x...x...x...", 0.5f));
    song.parts.push_back(snare("....x.......x...", 0.25f));
    song.parts.push_back(hat("x.x.x.x.x.x.x.x.", 0.05f));
    return synth::renderSong(song);
}

// The buffer length must cover the last release, because a buffer that does not loop drops what
// runs past its end. The closing chord ends at beat 4, or 1.71 s, and its 0.4 s release ends at
// 2.11 s, inside the 2.4 s.
PcmClip levelComplete() {
    synth::SynthBuffer buffer(2.4, false);
    const Voice lead = voice(Wave::Square, {0.005f, 0.2f, 0.6f, 0.4f}, 4000.0f);
    synth::addTune(buffer, 140,
                   {{0, 0.5, 72},
                    {0.5, 0.5, 76},
                    {1, 0.5, 79},
                    {1.5, 2.5, 84},
                    {1.5, 2.5, 76},
                    {1.5, 2.5, 79}},
                   lead, 0.3f);
    return buffer.toPcm(0.7f);
}

PcmClip levelFailed() {
    synth::SynthBuffer buffer(3.8, false);
    Voice lead = voice(Wave::Saw, {0.02f, 0.2f, 0.7f, 0.4f}, 1500.0f);
    synth::addTune(buffer, 90, {{0, 1, 67}, {1, 1, 66}, {2, 1, 65}}, lead, 0.4f);
    // Set after the first addTune call, so that only the long last note wavers, by 1.5% of its
    // pitch five times a second. That note ends at 3.2 s and its release at 3.6 s.
    lead.vibratoHz = 5.0f;
    lead.vibratoDepth = 0.015f;
    synth::addTune(buffer, 90, {{3, 1.8, 64}}, lead, 0.4f);
    return buffer.toPcm(0.7f);
}

// Notes at beats 0 to 1.5 climb to a chord at beat 2.5, after half a beat of rest. The chord's
// release ends at 2.1 s, just inside the buffer.
PcmClip finishFanfare() {
    synth::SynthBuffer buffer(2.2, false);
    const Voice brass = voice(Wave::Saw, {0.04f, 0.15f, 0.7f, 0.3f}, 2500.0f);
    synth::addTune(buffer, 150,
                   {{0, 0.5, 67},
                    {0.5, 0.5, 72},
                    {1, 0.5, 76},
                    {1.5, 0.5, 79},
                    {2.5, 2, 79},
                    {2.5, 2, 76},
                    {2.5, 2, 72}},
                   brass, 0.3f);
    return buffer.toPcm(0.75f);
}

// The second note starts 0.09 s after the first, seven semitones higher, and rings over it until
// 0.54 s.
PcmClip checkpoint() {
    synth::SynthBuffer buffer(0.6, false);
    const Voice chime = voice(Wave::Sine, {0.002f, 0.35f, 0.0f, 0.1f});
    buffer.addNote(0.0, 0.35, chime, synth::midiToHz(88), 0.5f);
    buffer.addNote(0.09, 0.35, chime, synth::midiToHz(95), 0.5f);
    return buffer.toPcm(0.7f);
}

// The pitch falls from 1400 Hz to 840 Hz in 0.03 s. With a single note in the buffer, the gain
// cancels out in toPcm, and only the peak sets the loudness.
PcmClip buttonClick() {
    synth::SynthBuffer buffer(0.06, false);
    Voice blip = voice(Wave::Triangle, {0.001f, 0.03f, 0.0f, 0.01f});
    blip.glide = 0.6f;
    buffer.addNote(0.0, 0.03, blip, 1400.0f, 1.0f);
    return buffer.toPcm(0.5f);
}

}  // namespace platform::clips

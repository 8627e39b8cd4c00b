/*
 * Turns chord progressions and step patterns into timed notes on a SynthBuffer. renderSong goes
 * through the bars and, for each, hands every part to addPartBar, which reads the pattern and asks
 * chordTone for pitches. The buffer sums the notes, and its level is set once at the end by toPcm.
 * addTune skips chords and patterns: it places notes by beat into a buffer that its caller sizes
 * and converts.
 */
#include "platform/audio/Music.h"

namespace platform::synth {

namespace {

constexpr int stepsPerBar = 16;

// Returns -1 for a character that is no chord tone, which addPartBar skips. With root 57, '3'
// gives 60 on a minor chord and 61 on a major one.
int chordTone(const Chord& chord, char degree) {
    switch (degree) {
        case '1':
            return chord.root;
        case '3':
            return chord.root + (chord.minor ? 3 : 4);
        case '5':
            return chord.root + 7;
        case '8':
            return chord.root + 12;
        default:
            return -1;
    }
}

// Steps a note started at STEP lasts: itself and every '-' after it.
int heldSteps(const std::string& pattern, std::size_t step) {
    int steps = 1;
    for (std::size_t k = step + 1; k < pattern.size() && pattern[k] == '-'; ++k) ++steps;
    return steps;
}

void addPartBar(SynthBuffer& buffer, const Part& part, const Chord& chord, double barStart,
                double stepSeconds) {
    for (std::size_t step = 0; step < part.pattern.size(); ++step) {
        const char c = part.pattern[step];
        if (c == '.' || c == '-') continue;
        const double start = barStart + static_cast<double>(step) * stepSeconds;
        // The hold stops at the pattern's end, so a note is never tied into the next bar.
        const double length = heldSteps(part.pattern, step) * stepSeconds;
        if (c == 'x') {
            buffer.addNote(start, length, part.voice, part.drumHz, part.gain);
            continue;
        }
        const int note = chordTone(chord, c);
        if (note < 0) continue;
        buffer.addNote(start, length, part.voice, midiToHz(note + 12 * part.octave), part.gain);
    }
}

}  // namespace

PcmClip renderSong(const Song& song) {
    // Four steps make a beat: 120 beats per minute gives 0.125 s a step and 2 s a bar.
    const double stepSeconds = 60.0 / song.beatsPerMinute / 4.0;
    const double barSeconds = stepSeconds * stepsPerBar;
    // A tune that ends lets its last notes ring out.
    const double tail = song.loops ? 0.0 : 1.0;
    SynthBuffer buffer(barSeconds * static_cast<double>(song.bars.size()) + tail, song.loops);
    for (std::size_t bar = 0; bar < song.bars.size(); ++bar)
        for (const Part& part : song.parts)
            addPartBar(buffer, part, song.bars[bar], static_cast<double>(bar) * barSeconds,
                       stepSeconds);
    return buffer.toPcm(song.peak);
}

void addTune(SynthBuffer& buffer, int beatsPerMinute, const std::vector<TuneNote>& notes,
             const Voice& voice, float gain) {
    const double beatSeconds = 60.0 / beatsPerMinute;
    for (const TuneNote& n : notes)
        buffer.addNote(n.beat * beatSeconds, n.beats * beatSeconds, voice, midiToHz(n.note), gain);
}

}  // namespace platform::synth

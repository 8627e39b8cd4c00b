#pragma once
#include <string>
#include <vector>

#include "platform/audio/PcmClip.h"
#include "platform/audio/Synth.h"

namespace platform::synth {

// A bar's chord: its root as a note number and whether it is minor.
struct Chord {
    int root = 57;
    bool minor = false;
};

// One part of a song: a pattern of one character per sixteenth of a bar, played over every
// bar's chord. '1' '3' '5' are the chord's root, third and fifth, '8' the root an octave up,
// 'x' a hit at the part's own pitch (drums), '-' holds the note before, '.' is a rest.
struct Part {
    Voice voice;
    std::string pattern;
    float gain = 0.5f;
    int octave = 0;         // octaves above (or below) the chord
    float drumHz = 100.0f;  // the pitch of an 'x'
};

// A procedural piece: a chord a bar, each part's pattern over each bar.
struct Song {
    int beatsPerMinute = 120;
    std::vector<Chord> bars;
    std::vector<Part> parts;
    bool loops = true;
    float peak = 0.6f;
};

PcmClip renderSong(const Song& song);

// A tune of single notes, as (start beat, length in beats, note number) triples.
struct TuneNote {
    double beat;
    double beats;
    int note;
};
void addTune(SynthBuffer& buffer, int beatsPerMinute, const std::vector<TuneNote>& notes,
             const Voice& voice, float gain);

}  // namespace platform::synth

#pragma once

// A small offline synthesiser: a handful of instruments rendered note by note
// into a stereo mix with a reverb send.

#include <cstdint>
#include <vector>

namespace Art {

enum class TInstrument {
    EPiano,   // FM electric piano, chords
    Pluck,    // nylon-string pluck, arpeggios and comping
    Bass,     // round finger bass
    Pad,      // slow string pad
    Marimba,  // wooden bar, soft mallet
    Flute,    // breathy lead with vibrato
    Bell,     // FM bell / celesta lead
    Vibes,    // vibraphone with tremolo
    Kick,     // soft low drum
    Shaker,   // short noise
    Rim,      // rim click
};

struct TNote {
    TInstrument Instrument;
    double Start;     // seconds
    double Length;    // seconds the key is held
    int Pitch;        // MIDI note number (ignored by the drums)
    double Velocity;  // 0..1
    double Pan;       // -1 left .. 1 right
    double Reverb;    // send level 0..1
};

class TMixer {
public:
    TMixer(int SampleRate, double Seconds);
    void Add(const TNote& Note);
    // Reverb, fades, and a gain that puts the peak at PeakDbfs. Returns the
    // interleaved stereo samples in [-1, 1].
    std::vector<float> Finish(double PeakDbfs);
    int Rate() const { return SampleRate; }

private:
    int SampleRate;
    std::vector<float> Left, Right, SendLeft, SendRight;
    std::uint32_t NoiseState = 12345;
    float Noise();   // white noise in [-1, 1], deterministic
};

double MidiToHz(int Pitch);

} // namespace Art

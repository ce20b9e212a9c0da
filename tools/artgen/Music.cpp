// Three pieces of background music, composed by rule from fixed seeds: a
// chord progression per section, an accompaniment pattern per instrument,
// a bass line, and a melody built from a two-bar motif that returns with
// every A section.

#include "Music.h"

#include "ArtKit.h"
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace Art {

namespace {

struct TChord {
    int Root;                   // pitch class 0..11
    std::vector<int> Tones;     // intervals above the root
};

TChord Chord(const std::string& Name)
{
    static const std::map<std::string, int> Roots = {{"C", 0}, {"Db", 1}, {"D", 2}, {"Eb", 3}, {"E", 4}, {"F", 5},
                                                     {"Gb", 6}, {"G", 7}, {"Ab", 8}, {"A", 9}, {"Bb", 10}, {"B", 11}};
    static const std::map<std::string, std::vector<int>> Kinds = {
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"7", {0, 4, 7, 10}},  {"sus", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"9", {0, 4, 7, 10, 14}}, {"m6", {0, 3, 7, 9}},
        {"", {0, 4, 7}},         {"m", {0, 3, 7}}};
    const std::size_t split = (Name.size() > 1 && Name[1] == 'b') ? 2 : 1;
    return {Roots.at(Name.substr(0, split)), Kinds.at(Name.substr(split))};
}

bool InChord(const TChord& C, int Pitch)
{
    for (int t : C.Tones)
        if ((Pitch - C.Root - t) % 12 == 0)
            return true;
    return false;
}

// Chord tones spread into a range, for keyboard-like voicings.
std::vector<int> Voicing(const TChord& C, int Low, int High)
{
    std::vector<int> notes;
    for (int t : C.Tones) {
        int p = C.Root + t;
        while (p < Low)
            p += 12;
        while (p > High)
            p -= 12;
        notes.push_back(p);
    }
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

int BassPitch(const TChord& C, int Interval, int Low)
{
    int p = C.Root + Interval;
    while (p < Low)
        p += 12;
    while (p >= Low + 12)
        p -= 12;
    return p;
}

struct TRhythmNote {
    double Onset, Length;       // beats
};

// One piece: its tempo, its key and the helpers to place notes by beat.
class TPiece {
public:
    TPiece(double Bpm, std::vector<int> Scale, int Key, double Seconds, std::uint64_t Seed)
        : Beat(60.0 / Bpm), ScaleSteps(std::move(Scale)), Key(Key), Mix(MusicRate, Seconds), Rng(Seed)
    {
    }

    double Beat;                           // seconds per beat
    std::vector<int> ScaleSteps;
    int Key;
    TMixer Mix;
    TRng Rng;

    void Play(TInstrument I, double Beats, double Length, int Pitch, double Velocity, double Pan, double Reverb)
    {
        // A hint of human timing, never early on the downbeat of a bar.
        const double jitter = Rng.Range(0.0, 0.008);
        Mix.Add({I, Beats * Beat + jitter, Length * Beat, Pitch, Velocity, Pan, Reverb});
    }

    bool InScale(int Pitch) const
    {
        const int pc = ((Pitch - Key) % 12 + 12) % 12;
        return std::find(ScaleSteps.begin(), ScaleSteps.end(), pc) != ScaleSteps.end();
    }

    // A melody over Bars bars from a rhythm and a contour (scale steps from
    // one note to the next). Notes on strong beats land on chord tones.
    std::vector<std::pair<TRhythmNote, int>> Phrase(const std::vector<TRhythmNote>& Rhythm,
                                                    const std::vector<int>& Contour,
                                                    const std::vector<TChord>& ChordPerBar, int StartPitch,
                                                    int Low, int High, bool Cadence)
    {
        std::vector<std::pair<TRhythmNote, int>> notes;
        int pitch = StartPitch;
        for (std::size_t i = 0; i < Rhythm.size(); ++i) {
            const TRhythmNote& r = Rhythm[i];
            const TChord& chord = ChordPerBar[std::min<std::size_t>(std::size_t(r.Onset / 4), ChordPerBar.size() - 1)];
            const bool strong = std::fmod(r.Onset, 2.0) == 0.0 || r.Length >= 1.5;
            const bool last = i + 1 == Rhythm.size();
            int target = pitch + 2 * Contour[i % Contour.size()];
            if (i == 0)
                target = StartPitch;
            int best = pitch, bestCost = 1 << 20;
            for (int p = Low; p <= High; ++p) {
                if (!InScale(p))
                    continue;
                if ((strong || last) && !InChord(chord, p))
                    continue;
                if (last && Cadence && (p - chord.Root) % 12 != 0)
                    continue;
                const int cost = 4 * std::abs(p - target) + (p == pitch ? 3 : 0) + Rng.Below(3);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = p;
                }
            }
            pitch = best;
            notes.push_back({r, pitch});
        }
        return notes;
    }
};

constexpr std::initializer_list<int> Major = {0, 2, 4, 5, 7, 9, 11};
constexpr std::initializer_list<int> Dorian = {0, 2, 3, 5, 7, 9, 10};

std::vector<TChord> Chords(std::initializer_list<const char*> Names)
{
    std::vector<TChord> chords;
    for (const char* name : Names)
        chords.push_back(Chord(name));
    return chords;
}

using TMelody = std::vector<std::pair<TRhythmNote, int>>;

// Builds an eight-bar melody from four two-bar phrases: statement, answer,
// statement again over new chords, and a cadence.
TMelody EightBars(TPiece& P, const std::vector<TChord>& Progression, const std::vector<TRhythmNote>& Call,
                  const std::vector<TRhythmNote>& Answer, const std::vector<TRhythmNote>& Ending,
                  const std::vector<int>& Contour, const std::vector<int>& AnswerContour, int Start, int Low,
                  int High)
{
    TMelody melody;
    int pitch = Start;
    for (int phrase = 0; phrase < 4; ++phrase) {
        const std::vector<TChord> bars(Progression.begin() + 2 * phrase, Progression.begin() + 2 * phrase + 2);
        const auto& rhythm = phrase == 3 ? Ending : (phrase == 1 ? Answer : Call);
        const auto& contour = phrase == 1 || phrase == 3 ? AnswerContour : Contour;
        TMelody part = P.Phrase(rhythm, contour, bars, phrase == 2 ? Start : pitch, Low, High, phrase == 3);
        for (auto& [r, p] : part)
            melody.push_back({{r.Onset + 8.0 * phrase, r.Length}, p});
        pitch = part.back().second;
    }
    return melody;
}

void PlayMelody(TPiece& P, const TMelody& Melody, double AtBeat, TInstrument I, double Velocity, double Pan,
                double Reverb, double Legato)
{
    for (const auto& [r, pitch] : Melody)
        P.Play(I, AtBeat + r.Onset, r.Length * Legato, pitch, Velocity * (std::fmod(r.Onset, 4.0) == 0 ? 1.0 : 0.88),
               Pan, Reverb);
}

// ---- Piece 1: "Morning Table", C major, flute over electric piano ---------

std::vector<float> MorningTable()
{
    constexpr double Bpm = 92;
    const auto a = Chords({"Cmaj7", "Am7", "Dm7", "G7", "Em7", "Am7", "Fmaj7", "Gsus"});
    const auto b = Chords({"Fmaj7", "G7", "Em7", "Am7", "Dm7", "G7", "Cmaj7", "Gsus"});
    const auto intro = Chords({"Fmaj7", "G7", "Em7", "Gsus"});
    // Intro 4, A 8, A 8, B 8, A 8, ending 2 bars and the final chord.
    std::vector<std::pair<std::vector<TChord>, char>> form = {{intro, 'I'}, {a, 'A'}, {a, 'A'}, {b, 'B'}, {a, 'A'}};
    const double bars = 4 + 8 * 4 + 3;
    TPiece P(Bpm, Major, 0, bars * 4 * 60 / Bpm + 4, 1);

    const std::vector<TRhythmNote> call = {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1.5}, {3.5, 0.5}, {4, 1}, {5, 1}, {6, 2}};
    const std::vector<TRhythmNote> answer = {{0.5, 0.5}, {1, 1}, {2, 0.5}, {2.5, 1.5}, {4, 1.5}, {5.5, 0.5}, {6, 2}};
    const std::vector<TRhythmNote> ending = {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}, {4, 4}};
    const TMelody melodyA = EightBars(P, a, call, answer, ending, {0, 1, 1, 1, -1, -1, 2, -1}, {-1, -1, 1, -2, 1, 0, -1},
                                      76, 67, 86);
    const std::vector<TRhythmNote> callB = {{0, 2}, {2, 1}, {3, 1}, {4, 1.5}, {5.5, 0.5}, {6, 2}};
    const TMelody melodyB = EightBars(P, b, callB, answer, ending, {0, -1, -1, 2, 1, -1}, {1, 1, -1, -1, -2, 1, 0},
                                      81, 67, 88);

    double bar = 0;
    int aCount = 0;
    for (const auto& [progression, kind] : form) {
        for (std::size_t i = 0; i < progression.size(); ++i) {
            const TChord& c = progression[i];
            const double at = (bar + i) * 4;
            const bool full = kind != 'I';
            // Electric piano on one and on the "and" of two.
            for (int p : Voicing(c, 55, 67)) {
                P.Play(TInstrument::EPiano, at, 1.4, p, 0.17, -0.25, 0.25);
                P.Play(TInstrument::EPiano, at + 2.5, 1.4, p, 0.13, -0.25, 0.25);
            }
            P.Play(TInstrument::Pad, at, 4, BassPitch(c, c.Tones[1], 60), 0.05, 0.4, 0.5);
            P.Play(TInstrument::Pad, at, 4, BassPitch(c, c.Tones[2], 60), 0.05, -0.4, 0.5);
            // Arpeggio of eighths from the second A on.
            if (kind == 'B' || (kind == 'A' && aCount >= 1)) {
                const auto arp = Voicing(c, 64, 79);
                const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
                for (int k = 0; k < 8; ++k)
                    P.Play(TInstrument::Pluck, at + 0.5 * k, 0.5, arp[order[k] % arp.size()], k % 2 ? 0.07 : 0.09, 0.45,
                           0.35);
            }
            // Bass: root, a fifth pick-up, root, approach.
            const int root = BassPitch(c, 0, 36);
            P.Play(TInstrument::Bass, at, 1.4, root, 0.42, 0, 0.05);
            P.Play(TInstrument::Bass, at + 1.5, 0.5, BassPitch(c, 7, 36), 0.3, 0, 0.05);
            P.Play(TInstrument::Bass, at + 2, 1.4, root, 0.38, 0, 0.05);
            if (full)
                P.Play(TInstrument::Bass, at + 3.5, 0.5, root + 12, 0.26, 0, 0.05);
            // Drums: soft kick on one and three, shaker eighths, rim on four.
            if (full) {
                P.Play(TInstrument::Kick, at, 0.3, 0, 0.38, 0, 0);
                P.Play(TInstrument::Kick, at + 2, 0.3, 0, 0.3, 0, 0);
                for (int k = 0; k < 8; ++k)
                    P.Play(TInstrument::Shaker, at + 0.5 * k, 0.1, 0, k % 2 ? 0.12 : 0.07, 0.3, 0.1);
                P.Play(TInstrument::Rim, at + 3, 0.1, 0, 0.12, -0.2, 0.3);
            }
        }
        if (kind == 'A') {
            PlayMelody(P, melodyA, bar * 4, TInstrument::Flute, 0.2, 0.1, 0.4, 0.92);
            ++aCount;
        } else if (kind == 'B')
            PlayMelody(P, melodyB, bar * 4, TInstrument::Flute, 0.2, 0.1, 0.45, 0.92);
        bar += progression.size();
    }
    // Ending: a held tonic with a last rising arpeggio.
    const TChord tonic = Chord("Cmaj7");
    for (int p : Voicing(tonic, 55, 67))
        P.Play(TInstrument::EPiano, bar * 4, 6, p, 0.17, -0.25, 0.35);
    P.Play(TInstrument::Bass, bar * 4, 5, 36, 0.4, 0, 0.05);
    P.Play(TInstrument::Pad, bar * 4, 6, 64, 0.05, 0.4, 0.5);
    const auto arp = Voicing(tonic, 64, 79);
    for (std::size_t k = 0; k < arp.size(); ++k)
        P.Play(TInstrument::Pluck, bar * 4 + 0.5 * k, 4, arp[k], 0.08, 0.45, 0.4);
    P.Play(TInstrument::Flute, bar * 4 + 2, 4, 72, 0.16, 0.1, 0.5);
    return P.Mix.Finish(-12);
}

// ---- Piece 2: "Stone Garden", D dorian, marimba and bells ----------------

std::vector<float> StoneGarden()
{
    constexpr double Bpm = 70;
    const auto a = Chords({"Dm9", "G9", "Dm9", "Bbmaj7", "Gm7", "Cadd9", "Fmaj7", "Asus"});
    const auto b = Chords({"Bbmaj7", "Cadd9", "Am7", "Dm9", "Gm7", "Cadd9", "Asus", "A7"});
    const auto intro = Chords({"Dm9", "G9"});
    std::vector<std::pair<std::vector<TChord>, char>> form = {{intro, 'I'}, {a, 'A'}, {b, 'B'}, {a, 'A'}};
    const double bars = 2 + 8 * 3 + 2;
    TPiece P(Bpm, Dorian, 2, bars * 4 * 60 / Bpm + 5, 2);

    const std::vector<TRhythmNote> call = {{0, 1.5}, {1.5, 0.5}, {2, 2}, {4, 1}, {5, 1}, {6, 2}};
    const std::vector<TRhythmNote> answer = {{0, 1}, {1, 1}, {2, 1.5}, {3.5, 0.5}, {4, 4}};
    const std::vector<TRhythmNote> ending = {{0, 2}, {2, 1}, {3, 1}, {4, 4}};
    const TMelody melodyA = EightBars(P, a, call, answer, ending, {0, 1, 1, -2, -1, 2}, {1, -1, -1, -1, 1}, 74, 65, 86);
    const TMelody melodyB = EightBars(P, b, answer, call, ending, {0, 2, -1, -1, 1}, {-1, 1, 1, -2, -1, 1}, 77, 65, 88);

    double bar = 0;
    for (const auto& [progression, kind] : form) {
        for (std::size_t i = 0; i < progression.size(); ++i) {
            const TChord& c = progression[i];
            const double at = (bar + i) * 4;
            // Marimba in a rolling figure of eighths, alternating hands.
            const auto tones = Voicing(c, 57, 74);
            const int order[8] = {0, 2, 1, 3, 2, 1, 3, 2};
            for (int k = 0; k < 8; ++k)
                P.Play(TInstrument::Marimba, at + 0.5 * k, 0.5, tones[order[k] % tones.size()], k % 2 ? 0.15 : 0.2,
                       k % 2 ? 0.5 : -0.5, 0.35);
            for (int p : Voicing(c, 50, 64))
                P.Play(TInstrument::Pad, at, 4, p, 0.045, 0, 0.6);
            const int root = BassPitch(c, 0, 38);
            P.Play(TInstrument::Bass, at, 2.8, root, 0.4, 0, 0.1);
            P.Play(TInstrument::Bass, at + 3, 0.9, BassPitch(c, 7, 38), 0.28, 0, 0.1);
            if (kind == 'B')
                for (int k = 0; k < 4; ++k)
                    P.Play(TInstrument::Shaker, at + k + 0.5, 0.1, 0, 0.09, 0.4, 0.2);
        }
        if (kind != 'I')
            PlayMelody(P, kind == 'A' ? melodyA : melodyB, bar * 4, TInstrument::Bell, 0.2, -0.1, 0.55, 1.0);
        bar += progression.size();
    }
    const TChord tonic = Chord("Dm9");
    for (int p : Voicing(tonic, 57, 74))
        P.Play(TInstrument::Marimba, bar * 4 + 0.25 * (p % 4), 1, p, 0.16, 0, 0.5);
    for (int p : Voicing(tonic, 50, 64))
        P.Play(TInstrument::Pad, bar * 4, 6, p, 0.05, 0, 0.6);
    P.Play(TInstrument::Bass, bar * 4, 5, 38, 0.4, 0, 0.1);
    P.Play(TInstrument::Bell, bar * 4 + 1, 3, 74, 0.18, -0.1, 0.6);
    return P.Mix.Finish(-12);
}

// ---- Piece 3: "Lucky Roll", F major, a light bossa -----------------------

std::vector<float> LuckyRoll()
{
    constexpr double Bpm = 112;
    const auto a = Chords({"Fmaj7", "Fmaj7", "Gm7", "C7", "Am7", "Dm7", "Gm7", "C7"});
    const auto b = Chords({"Bbmaj7", "Bbm6", "Am7", "D7", "Gm7", "C7", "Fmaj7", "Csus"});
    const auto intro = Chords({"Fmaj7", "Gm7", "Fmaj7", "C7"});
    std::vector<std::pair<std::vector<TChord>, char>> form = {{intro, 'I'}, {a, 'A'}, {a, 'A'}, {b, 'B'}, {a, 'A'}};
    const double bars = 4 + 8 * 4 + 3;
    TPiece P(Bpm, Major, 5, bars * 4 * 60 / Bpm + 4, 3);

    const std::vector<TRhythmNote> call = {{0, 0.5}, {0.5, 1}, {1.5, 1}, {2.5, 1.5}, {4, 0.5}, {4.5, 1}, {5.5, 2.5}};
    const std::vector<TRhythmNote> answer = {{1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 1}, {4, 1.5}, {5.5, 0.5}, {6, 2}};
    const std::vector<TRhythmNote> ending = {{0, 1}, {1, 1}, {2, 2}, {4, 4}};
    const TMelody melodyA = EightBars(P, a, call, answer, ending, {0, -1, -1, 2, 1, -1, -1}, {1, 1, -1, 2, -1, -1},
                                      77, 65, 84);
    const TMelody melodyB = EightBars(P, b, answer, call, ending, {0, 1, -1, -1, -1, 2}, {-1, -1, 1, 1, -2, 1}, 74, 65,
                                      86);

    // The bossa comping figure over two bars, in beats.
    const double comp[] = {0, 1.5, 3, 4.5, 6};
    const double clave[] = {0, 1.5, 3, 5, 6.5};
    double bar = 0;
    for (const auto& [progression, kind] : form) {
        for (std::size_t i = 0; i < progression.size(); ++i) {
            const TChord& c = progression[i];
            const double at = (bar + i) * 4;
            const bool odd = (int(bar + i) % 2) == 1;
            for (double onset : comp) {
                const double local = onset - (odd ? 4 : 0);
                if (local < 0 || local >= 4)
                    continue;
                int k = 0;
                for (int p : Voicing(c, 57, 70))
                    P.Play(TInstrument::Pluck, at + local + 0.012 * k++, 0.9, p, 0.075, -0.35, 0.3);
            }
            const int root = BassPitch(c, 0, 36);
            const int fifth = BassPitch(c, 7, 36);
            P.Play(TInstrument::Bass, at, 1.4, root, 0.42, 0, 0.05);
            P.Play(TInstrument::Bass, at + 1.5, 0.5, fifth, 0.3, 0, 0.05);
            P.Play(TInstrument::Bass, at + 2, 1.4, fifth, 0.36, 0, 0.05);
            P.Play(TInstrument::Bass, at + 3.5, 0.5, root, 0.3, 0, 0.05);
            if (kind != 'I') {
                for (double onset : clave) {
                    const double local = onset - (odd ? 4 : 0);
                    if (local >= 0 && local < 4)
                        P.Play(TInstrument::Rim, at + local, 0.1, 0, 0.11, 0.25, 0.25);
                }
                P.Play(TInstrument::Kick, at, 0.3, 0, 0.3, 0, 0);
                P.Play(TInstrument::Kick, at + 2, 0.3, 0, 0.26, 0, 0);
                for (int k = 0; k < 8; ++k)
                    P.Play(TInstrument::Shaker, at + 0.5 * k, 0.1, 0, k % 2 ? 0.1 : 0.06, -0.3, 0.1);
            }
            if (kind == 'B')
                P.Play(TInstrument::Pad, at, 4, BassPitch(c, c.Tones[1], 62), 0.05, 0.3, 0.5);
        }
        if (kind != 'I')
            PlayMelody(P, kind == 'A' ? melodyA : melodyB, bar * 4, TInstrument::Vibes, 0.22, 0.3, 0.4, 0.95);
        bar += progression.size();
    }
    const TChord tonic = Chord("Fmaj7");
    for (int p : Voicing(tonic, 57, 70))
        P.Play(TInstrument::Pluck, bar * 4, 4, p, 0.09, -0.35, 0.4);
    P.Play(TInstrument::Bass, bar * 4, 4, 41, 0.42, 0, 0.05);
    P.Play(TInstrument::Vibes, bar * 4 + 1, 4, 77, 0.2, 0.3, 0.5);
    return P.Mix.Finish(-12);
}

} // namespace

std::vector<float> ComposePiece(int Number)
{
    switch (Number) {
    case 1: return MorningTable();
    case 2: return StoneGarden();
    default: return LuckyRoll();
    }
}

} // namespace Art

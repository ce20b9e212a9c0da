#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Art {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Sine by table lookup with linear interpolation; the argument is in cycles.
// Thousands of partials per second of music make std::sin the bottleneck.
class TSineTable {
public:
    // Harmonics 1..Harmonics with amplitudes 1/k: a band-limited saw; 1 gives a sine.
    explicit TSineTable(int Harmonics = 1)
    {
        for (int i = 0; i <= Size; ++i) {
            double v = 0;
            for (int k = 1; k <= Harmonics; ++k)
                v += std::sin(TwoPi * k * i / Size + 0.13 * k) / k;
            Table[i] = float(v);
        }
    }
    float operator()(double Cycles) const
    {
        const double f = (Cycles - std::floor(Cycles)) * Size;
        const int i = int(f);
        const float t = float(f - i);
        return Table[i] + (Table[i + 1] - Table[i]) * t;
    }

private:
    static constexpr int Size = 4096;
    std::array<float, Size + 1> Table{};
};

const TSineTable Sine;
const TSineTable SoftSaw(6);

// Partial weights of the pluck, 1 / k^1.25.
const std::array<double, 8> PluckWeight = [] {
    std::array<double, 8> w{};
    for (int k = 1; k < 8; ++k)
        w[std::size_t(k)] = 1 / std::pow(k, 1.25);
    return w;
}();

// exp(-t / Tau) advanced one sample at a time: a multiply instead of an
// exponential per sample and partial.
class TDecay {
public:
    TDecay(double Tau, double Rate) : Step(std::exp(-1.0 / (Tau * Rate))) {}
    double operator()()
    {
        const double v = Value;
        Value *= Step;
        return v;
    }

private:
    double Step;
    double Value = 1;
};

// Attack-release gate: rises over Attack, holds while the key is down, then
// falls exponentially with time constant Release.
class TGate {
public:
    TGate(double Length, double Attack, double Release, double Rate)
        : Length(Length), Attack(Attack), Fall(Release, Rate)
    {
    }
    double operator()(double T)
    {
        const double rise = Attack > 0 ? std::min(1.0, T / Attack) : 1.0;
        return T < Length ? rise : rise * Fall();
    }

private:
    double Length, Attack;
    TDecay Fall;
};

class TOnePole {
public:
    explicit TOnePole(double Cutoff, int Rate) : A(1 - std::exp(-TwoPi * Cutoff / Rate)) {}
    float operator()(float In) { return State += float(A * (In - State)); }

private:
    double A;
    float State = 0;
};

// Freeverb-style comb with damping in its feedback path.
class TComb {
public:
    explicit TComb(int Length) : Buffer(std::size_t(Length), 0.0f) {}
    float operator()(float In, float Feedback, float Damp)
    {
        const float out = Buffer[Index];
        Filter = out * (1 - Damp) + Filter * Damp;
        Buffer[Index] = In + Filter * Feedback;
        Index = (Index + 1) % Buffer.size();
        return out;
    }

private:
    std::vector<float> Buffer;
    std::size_t Index = 0;
    float Filter = 0;
};

class TAllpass {
public:
    explicit TAllpass(int Length) : Buffer(std::size_t(Length), 0.0f) {}
    float operator()(float In)
    {
        const float delayed = Buffer[Index];
        const float out = delayed - In;
        Buffer[Index] = In + delayed * 0.5f;
        Index = (Index + 1) % Buffer.size();
        return out;
    }

private:
    std::vector<float> Buffer;
    std::size_t Index = 0;
};

} // namespace

double MidiToHz(int Pitch) { return 440.0 * std::pow(2.0, (Pitch - 69) / 12.0); }

TMixer::TMixer(int Rate, double Seconds)
    : SampleRate(Rate), Left(std::size_t(Rate * Seconds), 0.0f), Right(Left.size(), 0.0f),
      SendLeft(Left.size(), 0.0f), SendRight(Left.size(), 0.0f)
{
}

float TMixer::Noise()
{
    NoiseState ^= NoiseState << 13;
    NoiseState ^= NoiseState >> 17;
    NoiseState ^= NoiseState << 5;
    return float(NoiseState / 2147483648.0 - 1.0);
}

void TMixer::Add(const TNote& Note)
{
    const double f = MidiToHz(Note.Pitch);
    const double rate = SampleRate;
    double tail = 0.3;
    switch (Note.Instrument) {
    case TInstrument::EPiano: tail = 1.2; break;
    case TInstrument::Pluck: tail = 1.0; break;
    case TInstrument::Bass: tail = 0.25; break;
    case TInstrument::Pad: tail = 2.5; break;
    case TInstrument::Marimba: tail = 1.3; break;
    case TInstrument::Flute: tail = 0.5; break;
    case TInstrument::Bell: tail = 3.0; break;
    case TInstrument::Vibes: tail = 1.8; break;
    case TInstrument::Kick: tail = 0.5; break;
    case TInstrument::Shaker: tail = 0.15; break;
    case TInstrument::Rim: tail = 0.1; break;
    }
    const std::size_t first = std::size_t(Note.Start * rate);
    const std::size_t count = std::size_t((Note.Length + tail) * rate);
    if (first >= Left.size())
        return;
    const std::size_t last = std::min(Left.size(), first + count);

    // Equal-power pan.
    const double angle = (Note.Pan + 1) * std::numbers::pi / 4;
    const float gainL = float(std::cos(angle) * Note.Velocity);
    const float gainR = float(std::sin(angle) * Note.Velocity);
    const float send = float(Note.Reverb);

    TOnePole padFilter(1400, SampleRate), breath(2200, SampleRate), shakerLow(5000, SampleRate);
    double kickPhase = 0, flutePhase = 0;
    const double L = Note.Length;
    // Envelopes of every instrument; only those of this note's are advanced.
    TGate gate(L, 0.004, 0.28, rate);
    TDecay d1(1.8, rate), d2(0.35, rate), d3(0.6, rate), d4(0.04, rate);
    std::vector<TDecay> partials;
    switch (Note.Instrument) {
    case TInstrument::Pluck:
        gate = TGate(L, 0.002, 0.18, rate);
        for (int k = 1; k <= 7; ++k)
            partials.emplace_back(1.0 / (1.2 + 1.1 * k), rate);
        break;
    case TInstrument::Bass:
        gate = TGate(L, 0.006, 0.07, rate);
        d1 = TDecay(0.4, rate), d2 = TDecay(0.15, rate), d3 = TDecay(0.25, rate);
        break;
    case TInstrument::Pad: gate = TGate(L, 0.9, 0.9, rate); break;
    case TInstrument::Marimba:
        gate = TGate(L + 0.8, 0.002, 0.1, rate);
        d1 = TDecay(0.5, rate), d2 = TDecay(0.07, rate), d3 = TDecay(0.015, rate);
        break;
    case TInstrument::Flute:
        gate = TGate(L, 0.07, 0.12, rate);
        d1 = TDecay(0.08, rate);
        break;
    case TInstrument::Bell:
        gate = TGate(L + 1.5, 0.003, 0.6, rate);
        d1 = TDecay(0.9, rate), d2 = TDecay(2.2, rate);
        break;
    case TInstrument::Vibes:
        gate = TGate(L + 0.6, 0.002, 0.25, rate);
        d1 = TDecay(0.2, rate), d2 = TDecay(1.4, rate);
        break;
    case TInstrument::Kick: d1 = TDecay(0.028, rate), d2 = TDecay(0.16, rate); break;
    case TInstrument::Shaker: d1 = TDecay(0.03, rate); break;
    case TInstrument::Rim: d1 = TDecay(0.011, rate), d2 = TDecay(0.004, rate); break;
    default: break;
    }
    for (std::size_t i = first; i < last; ++i) {
        const double t = (i - first) / rate;
        double y = 0;
        switch (Note.Instrument) {
        case TInstrument::EPiano: {
            const double index = 1.3 * d2() + 0.22;
            const double ft = f * t;
            y = Sine(ft + index / TwoPi * Sine(ft)) + 0.16 * Sine(2 * ft) * d3() + 0.05 * Sine(7.1 * ft) * d4();
            y *= d1() * gate(t);
            break;
        }
        case TInstrument::Pluck: {
            for (int k = 1; k <= 7; ++k)
                y += Sine(k * f * t * (1 + 0.0007 * k)) * partials[std::size_t(k - 1)]() * PluckWeight[k];
            y *= gate(t);
            break;
        }
        case TInstrument::Bass: {
            const double ft = f * t;
            y = Sine(ft) + 0.32 * Sine(2 * ft) * d1() + 0.1 * Sine(3 * ft) * d2();
            y *= (0.65 + 0.35 * d3()) * gate(t);
            break;
        }
        case TInstrument::Pad: {
            // Three slightly detuned band-limited saws, softened by a low-pass.
            for (double detune : {0.997, 1.0, 1.0032})
                y += SoftSaw(f * detune * t);
            y = padFilter(float(y * 0.3));
            y *= gate(t) * (1 + 0.08 * Sine(0.23 * t));
            break;
        }
        case TInstrument::Marimba: {
            const double ft = f * t;
            y = Sine(ft) * d1() + 0.22 * Sine(3.93 * ft) * d2() + 0.05 * Sine(9.2 * ft) * d3();
            y *= gate(t);
            break;
        }
        case TInstrument::Flute: {
            // The vibrato bends the frequency, so the phase is integrated
            // sample by sample rather than taken as frequency times time.
            const double vibrato = 1 + 0.0045 * std::min(1.0, t / 0.4) * Sine(5.1 * t);
            flutePhase += f * vibrato / rate;
            const double ft = flutePhase;
            y = Sine(ft) + 0.18 * Sine(2 * ft) + 0.06 * Sine(3 * ft);
            y += 0.12 * breath(Noise()) * d1();
            y *= gate(t);
            break;
        }
        case TInstrument::Bell: {
            const double index = 1.8 * d1();
            y = Sine(f * t + index / TwoPi * Sine(3.5 * f * t)) * d2();
            y *= gate(t);
            break;
        }
        case TInstrument::Vibes: {
            const double tremolo = 1 - 0.25 * (0.5 + 0.5 * Sine(5.5 * t));
            y = (Sine(f * t) + 0.12 * Sine(4 * f * t) * d1()) * d2() * tremolo;
            y *= gate(t);
            break;
        }
        case TInstrument::Kick: {
            const double freq = 46 + 70 * d1();
            kickPhase += freq / rate;
            y = Sine(kickPhase) * d2();
            break;
        }
        case TInstrument::Shaker: {
            const float n = Noise();
            y = (n - shakerLow(n)) * std::min(1.0, t / 0.008) * d1();
            break;
        }
        case TInstrument::Rim: {
            y = 0.6 * Sine(1750 * t) * d1() + 0.4 * Noise() * d2();
            break;
        }
        }
        const float v = float(y);
        Left[i] += v * gainL;
        Right[i] += v * gainR;
        SendLeft[i] += v * gainL * send;
        SendRight[i] += v * gainR * send;
    }
}

std::vector<float> TMixer::Finish(double PeakDbfs)
{
    // A plate-like reverb: parallel damped combs, then allpasses; the right
    // channel's delays are a little longer so the tail spreads in stereo.
    const double scale = SampleRate / 44100.0;
    auto reverb = [&](const std::vector<float>& In, int Spread) {
        std::vector<TComb> combs;
        for (int length : {1116, 1188, 1277, 1356, 1422, 1491})
            combs.emplace_back(int((length + Spread) * scale));
        std::vector<TAllpass> allpasses;
        for (int length : {556, 441, 341, 225})
            allpasses.emplace_back(int((length + Spread) * scale));
        std::vector<float> out(In.size());
        for (std::size_t i = 0; i < In.size(); ++i) {
            float sum = 0;
            const float input = In[i] * 0.1f;
            for (TComb& comb : combs)
                sum += comb(input, 0.83f, 0.35f);
            for (TAllpass& allpass : allpasses)
                sum = allpass(sum);
            out[i] = sum;
        }
        return out;
    };
    const std::vector<float> wetL = reverb(SendLeft, 0), wetR = reverb(SendRight, 23);

    // The piece ends where its last sound has died away (60 dB below the
    // loudest moment), so that the next piece follows without a gap.
    std::size_t length = Left.size();
    float loudest = 1e-9f;
    for (std::size_t i = 0; i < Left.size(); ++i)
        loudest = std::max({loudest, std::abs(Left[i] + wetL[i] * 1.6f), std::abs(Right[i] + wetR[i] * 1.6f)});
    while (length > 0 && std::abs(Left[length - 1] + wetL[length - 1] * 1.6f) < loudest * 1e-3f &&
           std::abs(Right[length - 1] + wetR[length - 1] * 1.6f) < loudest * 1e-3f)
        --length;
    length = std::min(Left.size(), length + std::size_t(0.2 * SampleRate));

    std::vector<float> mix(length * 2);
    float peak = 1e-9f;
    const std::size_t fadeIn = std::size_t(0.02 * SampleRate), fadeOut = std::size_t(1.5 * SampleRate);
    for (std::size_t i = 0; i < length; ++i) {
        float fade = 1;
        if (i < fadeIn)
            fade = float(i) / fadeIn;
        if (i + fadeOut > length)
            fade *= float(length - i) / fadeOut;
        mix[2 * i] = (Left[i] + wetL[i] * 1.6f) * fade;
        mix[2 * i + 1] = (Right[i] + wetR[i] * 1.6f) * fade;
        peak = std::max({peak, std::abs(mix[2 * i]), std::abs(mix[2 * i + 1])});
    }
    const float gain = float(std::pow(10.0, PeakDbfs / 20.0) / peak);
    for (float& s : mix)
        s *= gain;
    return mix;
}

} // namespace Art

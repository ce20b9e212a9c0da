// The knock of a die landing in the tray.

#include "ArtKit.h"
#include "Music.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Art {

std::vector<float> DropKnock()
{
    // A die landing on a wooden tray: a few damped wood modes struck by a
    // very short noise burst. Everything has died away before the last sample.
    struct TMode {
        double Hz, Decay, Level;
    };
    const TMode modes[] = {{412, 0.030, 1.0}, {958, 0.018, 0.55}, {1690, 0.011, 0.35}, {2870, 0.006, 0.2},
                           {227, 0.022, 0.35}};
    std::vector<float> out(DropSamples);
    TRng rng(77);
    double peak = 0;
    std::vector<double> raw(DropSamples);
    for (int i = 0; i < DropSamples; ++i) {
        const double t = double(i) / DropRate;
        double y = 0;
        for (const TMode& m : modes)
            y += m.Level * std::sin(2 * std::numbers::pi * m.Hz * t + 0.3) * std::exp(-t / m.Decay);
        y *= std::min(1.0, t / 0.0006);
        y += 0.5 * (rng.Uniform() * 2 - 1) * std::exp(-t / 0.0015);
        // Fade the last part to exact silence so the sound ends without a click.
        const double end = double(DropSamples - 1 - i) / (0.03 * DropRate);
        y *= std::min(1.0, end);
        raw[std::size_t(i)] = y;
        peak = std::max(peak, std::abs(y));
    }
    const double gain = std::pow(10.0, -4.0 / 20.0) / peak;   // -4 dBFS: a clear knock
    for (int i = 0; i < DropSamples; ++i)
        out[std::size_t(i)] = float(raw[std::size_t(i)] * gain);
    return out;
}

} // namespace Art

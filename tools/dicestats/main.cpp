// Throws five dice many times with a fixed seed and a fixed 10 ms tick, and
// reports how often each face came up, how far that is from a fair die, and
// how long the dice took to come to rest.
//
//   dicestats [count [seed]]      defaults: 100000 throws, seed 1
//
// The same count and seed always print the same lines, except the speed.

#include "game/Angles.h"
#include "rules/GameState.h"
#include "rules/StartUpValues.h"
#include "rules/ThrowSimulation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long DefaultThrowCount = 100000;
constexpr std::uint32_t DefaultSeed = 1;
constexpr int Faces = 6;

// Chi-square with 5 degrees of freedom (six faces less one): the value a fair
// die exceeds with probability 5 %.
constexpr double CriticalValue5Percent = 11.0705;

// Probability that a chi-square variable with 5 degrees of freedom exceeds X.
// For an odd number of degrees of freedom the tail has a closed form in the
// normal distribution: 2 Q(c) + 2 phi(c) (c + c^3 / 3), with c = sqrt(X).
double ChiSquareTail5(double X)
{
    const double c = std::sqrt(X);
    const double twicePhi = std::sqrt(2.0 / Pi) * std::exp(-X / 2.0);
    return std::erfc(c / std::sqrt(2.0)) + twicePhi * (c + c * c * c / 3.0);
}

bool ParseCount(const char* Text, long& Count)
{
    char* end = nullptr;
    Count = std::strtol(Text, &end, 10);
    return end != Text && *end == '\0' && Count > 0;
}

bool ParseSeed(const char* Text, std::uint32_t& Seed)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(Text, &end, 10);
    Seed = std::uint32_t(value);
    return end != Text && *end == '\0' && value <= 0xFFFFFFFFul;
}

} // namespace

int main(int argc, char** argv)
{
    long throwCount = DefaultThrowCount;
    std::uint32_t seed = DefaultSeed;
    if (argc > 3 || (argc > 1 && !ParseCount(argv[1], throwCount))
        || (argc > 2 && !ParseSeed(argv[2], seed))) {
        std::fprintf(stderr, "usage: %s [count [seed]]\n"
                             "  count  number of throws of five dice, a positive whole number (default %ld)\n"
                             "  seed   random seed, 0 ... 4294967295 (default %u)\n",
                     argv[0], DefaultThrowCount, DefaultSeed);
        return 2;
    }

    TGameState state;
    InitStartUpValues(state);
    state.Random.Seed(seed);

    std::array<long, Faces + 1> faceCounts{};   // [1..6], [0] for a die at rest on no face
    std::vector<double> restTimes;
    restTimes.reserve(std::size_t(throwCount));
    long unfinished = 0;
    long totalTicks = 0;

    const auto started = std::chrono::steady_clock::now();
    for (long n = 0; n < throwCount; ++n) {
        const TThrowResult result = RunThrowToRest(state);
        totalTicks += result.Ticks;
        if (!result.CameToRest) {
            ++unfinished;
            continue;
        }
        restTimes.push_back(result.RestTime);
        for (int i = 1; i <= DiceCount; ++i) {
            const int value = result.Values[i];
            ++faceCounts[value >= 1 && value <= Faces ? value : 0];
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    long dieCount = 0;
    for (int face = 1; face <= Faces; ++face)
        dieCount += faceCounts[face];

    std::printf("throws: %ld of five dice, seed %u, tick %.2f clock units (10 ms)\n",
                throwCount, seed, FixedTickLength);
    std::printf("came to rest: %ld, stopped still moving: %ld\n", throwCount - unfinished, unfinished);
    if (faceCounts[0] > 0)
        std::printf("dice at rest showing no face: %ld\n", faceCounts[0]);

    const double expected = double(dieCount) / Faces;
    double chiSquare = 0.0;
    std::printf("face  count      share    deviation\n");
    for (int face = 1; face <= Faces; ++face) {
        const double difference = faceCounts[face] - expected;
        chiSquare += expected > 0 ? difference * difference / expected : 0.0;
        std::printf("%4d  %9ld  %7.4f  %+8.2f %%\n", face, faceCounts[face],
                    dieCount > 0 ? double(faceCounts[face]) / dieCount : 0.0,
                    expected > 0 ? 100.0 * difference / expected : 0.0);
    }
    std::printf("chi-square against a fair die: %.3f (5 degrees of freedom, p = %.4g; "
                "5 %% critical value %.4f: %s)\n",
                chiSquare, ChiSquareTail5(chiSquare), CriticalValue5Percent,
                chiSquare > CriticalValue5Percent ? "unfair at 5 %" : "consistent with fair");

    if (!restTimes.empty()) {
        std::sort(restTimes.begin(), restTimes.end());
        const std::size_t middle = restTimes.size() / 2;
        const double median = restTimes.size() % 2 == 1
                                  ? restTimes[middle]
                                  : (restTimes[middle - 1] + restTimes[middle]) / 2.0;
        std::printf("clock time to rest (clock units of 100 ms): median %.1f, largest %.1f\n",
                    median, restTimes.back());
    }
    std::printf("ticks: %ld in all, %.1f per throw\n", totalTicks,
                double(totalTicks) / double(throwCount));
    std::printf("speed: %.0f throws per second\n", seconds > 0 ? throwCount / seconds : 0.0);
    return unfinished == 0 && faceCounts[0] == 0 ? 0 : 1;
}

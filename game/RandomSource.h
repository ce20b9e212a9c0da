#pragma once

#include <cstdint>
#include <random>

// The game's random numbers. In play it is reseeded from the high-resolution
// clock before each die is set up; a test or the headless player seeds it
// once and every throw can then be replayed.
class TRandomSource {
public:
    TRandomSource();
    // Fixed seed: Reseed() becomes a no-op, so the sequence is repeatable.
    void Seed(std::uint32_t Value);
    // Back to clock seeding.
    void SeedFromClock();
    // Reseed from the clock unless a fixed seed was given.
    void Reseed();
    // Uniform whole number 0 ... N - 1 (N > 0), the same for a seed on any
    // platform.
    int r(int N);

private:
    std::mt19937 Engine;
    bool FixedSeed = false;
};

#include "app/RandomSource.h"

#include <chrono>

TRandomSource::TRandomSource() { SeedFromClock(); }

void TRandomSource::Seed(std::uint32_t Value)
{
    Engine.seed(Value);
    FixedSeed = true;
}

void TRandomSource::SeedFromClock()
{
    FixedSeed = false;
    Reseed();
}

void TRandomSource::Reseed()
{
    if (FixedSeed)
        return;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Engine.seed(std::uint32_t(ticks ^ (ticks >> 32)));
}

int TRandomSource::r(int N)
{
    std::uniform_int_distribution<int> pick(0, N - 1);
    return pick(Engine);
}

#include "game/RandomSource.h"

#include <QtGlobal>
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
    Q_ASSERT(N > 0);
    // The standard leaves uniform_int_distribution's formula to each library,
    // so a seed would replay differently under another compiler. This is
    // Lemire's multiply-and-reject (ACM TOMACS 29(1), 2019) written out: the
    // 32-bit draw times N, its high half is the pick; the few low halves
    // below 2^32 mod N would favour some picks and are drawn again. It is
    // the mapping GCC's library applies to a 32-bit engine, so games seeded
    // before it was written out replay unchanged.
    const std::uint32_t range = std::uint32_t(N);
    std::uint64_t product = std::uint64_t(std::uint32_t(Engine())) * range;
    std::uint32_t low = std::uint32_t(product);
    if (low < range) {
        const std::uint32_t threshold = std::uint32_t(-range) % range;
        while (low < threshold) {
            product = std::uint64_t(std::uint32_t(Engine())) * range;
            low = std::uint32_t(product);
        }
    }
    return int(product >> 32);
}

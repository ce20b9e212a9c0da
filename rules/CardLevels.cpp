/*
 * Groups the masks of filled rows by their number of set bits, then works through the groups from
 * fullest to emptiest.
 */
#include "rules/CardLevels.h"

#include <algorithm>
#include <bit>
#include <thread>
#include <vector>

void ForEachCardFullestFirst(int Categories, int Threads, const std::function<void(unsigned Filled)>& Work)
{
    const unsigned full = (1u << Categories) - 1;
    std::vector<std::vector<unsigned>> levels(Categories);
    // The full mask is left out, so no count exceeds Categories - 1, the last level.
    for (unsigned filled = 0; filled < full; ++filled)
        levels[std::popcount(filled)].push_back(filled);
    const int threads = std::max(1, Threads);
    for (int level = Categories - 1; level >= 0; --level) {
        const auto& cards = levels[level];
        if (threads == 1 || cards.size() < 2) {
            for (unsigned filled : cards)
                Work(filled);
            continue;
        }
        std::vector<std::thread> workers;
        for (int w = 0; w < threads; ++w) {
            workers.emplace_back([&, w] {
                // With three threads, worker 1 takes cards 1, 4, 7.
                for (std::size_t i = w; i < cards.size(); i += threads)
                    Work(cards[i]);
            });
        }
        // Every worker must finish before the emptier level starts, since that one needs these
        // results.
        for (auto& worker : workers)
            worker.join();
    }
}

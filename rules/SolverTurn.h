#pragma once

#include "rules/SolverRules.h"

#include <algorithm>
#include <array>

// Rows are bits of an unsigned.
constexpr int MaxSolverRows = 31;

// Where a player stands between two turns, as far as the rest of the game
// is concerned. Rows are bits, row c of TSolverRules as bit c.
struct TSolverState {
    unsigned Filled = 0;           // the rows recorded (on a shared card, by either player)
    int Upper = 0;                 // the first rows' sum so far, up to the bonus threshold
    bool FiveKindScored = false;   // five of a kind is recorded above 0
    bool ExtraLeft = false;        // the mover's extra throw is still there
    bool OtherExtraLeft = false;   // the other player's (a shared card only)
};

// The expected outcomes within one turn from one state.
struct TTurnTables {
    static constexpr int MaxThrows = 4;
    // Roll[t][r]: the best expected outcome with throw r at rest as the
    // turn's t-th throw (0-based).
    std::array<std::array<double, RollCount>, MaxThrows> Roll{};
    // Keep[t][k]: keeping set k and throwing the other dice to make the
    // t-th throw. Keep[0] of the empty set is the whole turn, since a turn's
    // first throw is a throw of all five.
    std::array<std::array<double, MultisetCount>, MaxThrows> Keep{};
};

constexpr int EmptySet = 0;   // TDiceMultisets numbers the set of no dice first

// Works a turn backwards from its last throw (Throws - 1) down to throw
// FirstThrow: a throw at rest is worth the better of its best record
// (RecordBest(t, r)) and its best keep; a keep is worth the mean of the
// throws it can become. The mean over 6^(5-k) outcomes is built one die at
// a time (a set of k dice is the mean of its six sets of k + 1), which is
// exact and needs six sums per set.
template <class TRecordBest>
void SolveTurn(const TSolverRules& Rules, int Throws, TRecordBest&& RecordBest, TTurnTables& Out,
               int FirstThrow = 0)
{
    const auto& sets = TDiceMultisets::Get();
    for (int t = Throws - 1; t >= FirstThrow; --t) {
        auto& roll = Out.Roll[t];
        const bool last = t == Throws - 1;
        for (int r = 0; r < RollCount; ++r) {
            double best = RecordBest(t, r);
            if (!last) {
                const auto& next = Out.Keep[t + 1];
                for (const int s : sets.SubSets[r]) {
                    const int size = sets.Sets[s].Size;
                    if (size >= Rules.MinKept && size <= Rules.MaxKept)
                        best = std::max(best, next[s]);
                }
            }
            roll[r] = best;
        }
        auto& keep = Out.Keep[t];
        for (const int s : sets.BySizeDown) {
            const auto& e = sets.Sets[s];
            if (e.Size == DiceCount) {
                keep[s] = roll[e.Roll];
                continue;
            }
            double sum = 0.0;
            for (int f = 1; f <= FaceCount; ++f)
                sum += keep[e.With[f]];
            keep[s] = sum / FaceCount;
        }
    }
}

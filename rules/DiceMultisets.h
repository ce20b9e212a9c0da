#pragma once

#include "game/GameConstants.h"

#include <array>
#include <cstdint>
#include <vector>

// Five dice of six faces, counted by face with no order: the 252 throws of
// all five, and the 462 sets of none to five dice a player may keep. Order
// never matters to a valuation, so the perfect player works on these alone.
constexpr int FaceCount = 6;
constexpr int RollCount = 252;        // ways five dice can show, order aside
constexpr int MultisetCount = 462;    // sets of 0..5 dice, order aside

using TFaceCounts = std::array<std::uint8_t, FaceCount + 1>;   // [1..6] dice showing each face

struct TDiceMultisets {
    struct TEntry {
        TFaceCounts Counts{};
        int Size = 0;                               // dice in the set
        std::array<std::int16_t, FaceCount + 1> With{};   // [1..6] the set with one die more of that face; -1 at five
        std::int16_t Roll = -1;                     // the throw's number (0..251) of a set of five
    };
    std::array<TEntry, MultisetCount> Sets;
    // Sets ordered by size, largest first: each one's With come before it.
    std::array<std::int16_t, MultisetCount> BySizeDown{};
    // The multiset of each throw, and the distinct sets it can keep.
    std::array<std::int16_t, RollCount> RollSet{};
    std::array<std::vector<std::int16_t>, RollCount> SubSets;
    // The faces of each throw, ascending, [1..5].
    std::array<std::array<int, DiceCount + 1>, RollCount> RollFaces{};

    // The set with these counts.
    int IndexOf(const TFaceCounts& Counts) const;

    static const TDiceMultisets& Get();

private:
    TDiceMultisets();
    std::vector<std::int16_t> ByKey;   // base-6 key of the counts to the set's number
};

// The counts of the faces of the dice, [1..5]; faces outside 1..6 are left out.
TFaceCounts CountFaces(const std::array<int, DiceCount + 1>& Faces);

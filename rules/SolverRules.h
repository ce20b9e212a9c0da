#pragma once

#include "rules/DiceMultisets.h"

#include <vector>

// The rules the perfect player plays by, as a value: this game's own
// (GameSolverRules) or any other game of five dice, rows to fill once each
// and a few throws a turn, so that the method can be checked on a game
// whose perfect score is known.
struct TSolverRules {
    int Categories = 0;            // rows on the card, numbered 0..Categories-1 here
    int ThrowsPerTurn = 0;         // throws every turn may have
    // One more throw in one turn of the game, taken after the last of
    // ThrowsPerTurn; each player has one.
    bool ExtraThrow = false;
    // How many dice a re-throw may keep aside.
    int MinKept = 0, MaxKept = DiceCount;

    // Score[(Throw * Categories + Category) * RollCount + Roll]: what the
    // throw numbered Roll makes in Category when it is the turn's Throw-th
    // (0-based; ThrowsPerTurn is the extra throw).
    std::vector<int> Score;
    int ScoreOf(int Throw, int Category, int Roll) const
    {
        return Score[(std::size_t(Throw) * Categories + Category) * RollCount + Roll];
    }
    int Throws() const { return ThrowsPerTurn + (ExtraThrow ? 1 : 0); }

    // A bonus once the first UpperCategories rows add up to UpperThreshold.
    int UpperCategories = 0, UpperThreshold = 0, UpperBonus = 0;

    // Five of a kind: once its row holds a score above 0, each further five
    // of a kind earns FiveKindBonus. With Joker, such a throw must go to its
    // face's row (the first six rows) while that is free, else it may go to
    // any other free row at that row's JokerScore (-1: as valued), else to
    // any free row of the first six.
    int FiveKindCategory = -1;
    int FiveKindBonus = 0;
    bool Joker = false;
    std::vector<int> JokerScore;

    // A row that may not take a score under GuardedMinimum while any other
    // row is free (a shared card only).
    int GuardedCategory = -1;
    int GuardedMinimum = 0;
};

// This game's rules: twelve rows valued by CategoryValues (+5 on a turn's
// first throw, -5 on the once-per-game third), two throws a turn and the
// third once per game, one to four dice kept. Professional adds the Bonus
// guard of the shared card. Category c of the game is row c - 1 here.
TSolverRules GameSolverRules(bool Professional);

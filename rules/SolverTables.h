#pragma once

#include "rules/DuelSolver.h"
#include "rules/SolitaireSolver.h"

// The perfect player's tables for this game's rules: each player's own card
// of a classic game, and the shared card of a professional one.
class TSolverTables {
public:
    explicit TSolverTables(int Threads);
    const TSolitaireTable Classic;
    const TDuelTable Professional;
};

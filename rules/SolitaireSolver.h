#pragma once

#include "rules/SolverTurn.h"

#include <vector>

// Perfect play of one player's own card: the expected points still to come
// from every state between turns, and the best record of any throw.
class TSolitaireTable {
public:
    // Works every state out, the fullest cards first, with Threads threads.
    TSolitaireTable(TSolverRules Rules, int Threads);

    const TSolverRules& Rules() const { return FRules; }
    // The expected points still to come from State, played perfectly.
    double Future(const TSolverState& State) const;
    // The expected points from here of recording Score (as the row takes
    // it) in Category on the turn's Throw-th throw: the score, the bonuses
    // it earns and the game after it. FurtherFiveKind: the throw is a five
    // of a kind going to another row, which earns the further bonus once
    // five of a kind has scored.
    double RecordValue(const TSolverState& State, int Throw, int Category, int Score, bool FurtherFiveKind) const;
    // The best record of throw Roll on the turn's Throw-th throw.
    double RecordBest(const TSolverState& State, int Throw, int Roll) const;
    // Whether State lets the row take throw Roll (the joker rule), and what it scores there.
    bool MayRecord(const TSolverState& State, int Category, int Roll, int Throw, int& Score) const;

    // RecordBest of one state for a whole turn. Where the rows simply add
    // up (no bonus, no joker) what follows each row is looked up once for
    // the turn instead of once a throw, which is most of a decision's time.
    class TRecords {
    public:
        double operator()(int Throw, int Roll) const;

    private:
        friend class TSolitaireTable;
        const TSolitaireTable* Table = nullptr;
        TSolverState State;
        bool Plain = false;
        std::array<std::array<double, MaxSolverRows>, 2> After{};   // [extra spent][row]
    };
    TRecords RecordsFrom(const TSolverState& State) const;

private:
    std::size_t IndexOf(const TSolverState& State) const;
    TSolverRules FRules;
    int UpperSteps = 1, FiveKindSteps = 1, ExtraSteps = 1;
    std::vector<double> FFuture;
};

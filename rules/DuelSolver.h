#pragma once

#include "rules/SolverTurn.h"

#include <vector>

// Perfect play of two players on one shared card, turn about: the expected
// lead the player to move will gain over the other from every state between
// turns. What one gains the other loses, so the mover makes the most of
// their points less the lead the other then makes.
class TDuelTable {
public:
    TDuelTable(TSolverRules Rules, int Threads);

    const TSolverRules& Rules() const { return FRules; }
    // The mover's expected lead still to come from State, both playing perfectly.
    double Future(const TSolverState& State) const;
    // The mover's expected lead from here of recording Score in Category on
    // the turn's Throw-th throw.
    double RecordValue(const TSolverState& State, int Throw, int Category, int Score) const;
    // The guarded row under its minimum while another row is free is refused.
    bool MayRecord(const TSolverState& State, int Category, int Score) const;

    // The best record of any throw from State, for a whole turn, with what
    // the other player then makes of each row, and whether the guard holds,
    // looked up once.
    class TRecords {
    public:
        double operator()(int Throw, int Roll) const;

    private:
        friend class TDuelTable;
        const TSolverRules* Rules = nullptr;
        unsigned Free = 0;
        int Guarded = -1;   // the guarded row while the guard holds, else -1
        std::array<std::array<double, MaxSolverRows>, 2> After{};   // [extra spent][row]
    };
    TRecords RecordsFrom(const TSolverState& State) const;

private:
    static std::size_t IndexOf(const TSolverState& State);
    TSolverRules FRules;
    std::vector<double> FFuture;
};

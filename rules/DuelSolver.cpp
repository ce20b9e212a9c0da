/*
 * Works the shared card backwards from nearly full to empty, storing for each state the lead of
 * the player about to move. RecordsFrom prepares what each free row is worth after the turn,
 * SolveTurn uses that to value the whole turn, and the result becomes a future for cards with one
 * row fewer filled.
 */
#include "rules/DuelSolver.h"

#include "rules/CardLevels.h"

#include <QtGlobal>
#include <algorithm>
#include <limits>

TDuelTable::TDuelTable(TSolverRules Rules, int Threads) : FRules(std::move(Rules))
{
    // A shared card scores its rows as they lie: no bonus depends on whose
    // rows add up to what.
    Q_ASSERT(FRules.UpperBonus == 0 && FRules.FiveKindBonus == 0 && !FRules.Joker);
    Q_ASSERT(FRules.Throws() <= TTurnTables::MaxThrows && FRules.Categories <= MaxSolverRows);
    // Four slots a card, one for each pairing of the two players' extra throws.
    FFuture.assign(std::size_t(1u << FRules.Categories) * 4, 0.0);
    ForEachCardFullestFirst(FRules.Categories, Threads, [&](unsigned Filled) {
        TTurnTables turn;
        for (int mine = 0; mine < 2; ++mine) {
            for (int theirs = 0; theirs < 2; ++theirs) {
                const TSolverState state{Filled, 0, false, mine == 1, theirs == 1};
                const int throws = FRules.ThrowsPerTurn + (state.ExtraLeft && FRules.ExtraThrow ? 1 : 0);
                SolveTurn(FRules, throws, RecordsFrom(state), turn);
                // Each state has its own slot, and the futures read here belong to the level
                // already finished, so the threads need no lock.
                FFuture[IndexOf(state)] = turn.Keep[0][EmptySet];
            }
        }
    });
}

std::size_t TDuelTable::IndexOf(const TSolverState& State)
{
    // Filled 5 with only the mover's extra throw left gives (5 * 2 + 1) * 2 + 0 = 22.
    return (std::size_t(State.Filled) * 2 + (State.ExtraLeft ? 1 : 0)) * 2 + (State.OtherExtraLeft ? 1 : 0);
}

double TDuelTable::Future(const TSolverState& State) const
{
    if (State.Filled == (1u << FRules.Categories) - 1)
        return 0.0;
    return FFuture[IndexOf(State)];
}

bool TDuelTable::MayRecord(const TSolverState& State, int Category, int Score) const
{
    if (State.Filled & (1u << Category))
        return false;
    if (Category != FRules.GuardedCategory || Score >= FRules.GuardedMinimum)
        return true;
    const unsigned full = (1u << FRules.Categories) - 1;
    // A score under the minimum is allowed when this row is the last one free.
    return (State.Filled | (1u << Category)) == full;
}

double TDuelTable::RecordValue(const TSolverState& State, int Throw, int Category, int Score) const
{
    // The other player moves next, from their side of the same card.
    TSolverState next;
    next.Filled = State.Filled | (1u << Category);
    next.ExtraLeft = State.OtherExtraLeft;
    // Throws count from 0, so with two throws a turn, throw 2 is the extra one and spends it.
    next.OtherExtraLeft = State.ExtraLeft && Throw < FRules.ThrowsPerTurn;
    // Future is seen from the other player's side, hence the minus: 20 points that leave them a
    // lead of 15 are worth 5.
    return Score - Future(next);
}

TDuelTable::TRecords TDuelTable::RecordsFrom(const TSolverState& State) const
{
    TRecords records;
    // The records point into this table, so they must not outlive it.
    records.Rules = &FRules;
    records.Free = ~State.Filled & ((1u << FRules.Categories) - 1);
    const int guarded = FRules.GuardedCategory;
    if (guarded >= 0 && (records.Free & (1u << guarded)) && records.Free != (1u << guarded))
        records.Guarded = guarded;
    for (int c = 0; c < FRules.Categories; ++c)
        if (records.Free & (1u << c))
            for (const int spent : {0, 1})
                records.After[spent][c] = RecordValue(State, spent == 0 ? 0 : FRules.ThrowsPerTurn, c, 0);
    return records;
}

double TDuelTable::TRecords::operator()(int Throw, int Roll) const
{
    const auto& after = After[Throw >= Rules->ThrowsPerTurn ? 1 : 0];
    // With a free row, some row always replaces this: the guard is set only while another row is
    // free.
    double best = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < Rules->Categories; ++c) {
        if (!(Free & (1u << c)))
            continue;
        const int score = Rules->ScoreOf(Throw, c, Roll);
        if (c != Guarded || score >= Rules->GuardedMinimum)
            best = std::max(best, score + after[c]);
    }
    return best;
}

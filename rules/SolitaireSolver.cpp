#include "rules/SolitaireSolver.h"

#include "rules/CardLevels.h"

#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <limits>

namespace {

// The face all five dice of throw Roll show, or 0.
int FiveKindFace(int Roll)
{
    const auto& faces = TDiceMultisets::Get().RollFaces[Roll];
    return faces[1] == faces[DiceCount] ? faces[1] : 0;
}

// Which sums of the first rows can stand on a card whose first rows Upper
// (bits) are filled, capped at Threshold: each row f scores f times 0..5 dice.
std::vector<bool> ReachableUpperSums(unsigned Upper, int Rows, int Threshold)
{
    std::vector<bool> reach(Threshold + 1, false);
    reach[0] = true;
    for (int row = 0; row < Rows; ++row) {
        if (!(Upper & (1u << row)))
            continue;
        std::vector<bool> next(Threshold + 1, false);
        for (int u = 0; u <= Threshold; ++u)
            if (reach[u])
                for (int n = 0; n <= DiceCount; ++n)
                    next[std::min(Threshold, u + n * (row + 1))] = true;
        reach = next;
    }
    return reach;
}

} // namespace

TSolitaireTable::TSolitaireTable(TSolverRules Rules, int Threads) : FRules(std::move(Rules))
{
    Q_ASSERT(FRules.Throws() <= TTurnTables::MaxThrows && FRules.Categories <= MaxSolverRows);
    if (FRules.UpperBonus != 0)
        UpperSteps = FRules.UpperThreshold + 1;
    if (FRules.FiveKindBonus != 0)
        FiveKindSteps = 2;
    if (FRules.ExtraThrow)
        ExtraSteps = 2;
    FFuture.assign(std::size_t(1u << FRules.Categories) * UpperSteps * FiveKindSteps * ExtraSteps, 0.0);

    const unsigned upperMask = (1u << FRules.UpperCategories) - 1;
    std::vector<std::vector<bool>> reachable(upperMask + 1);
    for (unsigned upper = 0; upper <= upperMask; ++upper)
        reachable[upper] = ReachableUpperSums(upper, FRules.UpperCategories, std::max(0, UpperSteps - 1));

    ForEachCardFullestFirst(FRules.Categories, Threads, [&](unsigned Filled) {
        TTurnTables turn;
        const bool fiveKindFilled = FRules.FiveKindCategory >= 0 && (Filled & (1u << FRules.FiveKindCategory));
        for (int u = 0; u < UpperSteps; ++u) {
            if (!reachable[Filled & upperMask][u])
                continue;
            for (int y = 0; y < FiveKindSteps; ++y) {
                if (y == 1 && !fiveKindFilled)
                    continue;
                for (int e = 0; e < ExtraSteps; ++e) {
                    const TSolverState state{Filled, u, y == 1, e == 1, false};
                    const int throws = FRules.ThrowsPerTurn + (state.ExtraLeft ? 1 : 0);
                    SolveTurn(FRules, throws, RecordsFrom(state), turn);
                    FFuture[IndexOf(state)] = turn.Keep[0][EmptySet];
                }
            }
        }
    });
}

std::size_t TSolitaireTable::IndexOf(const TSolverState& State) const
{
    const int upper = std::min(State.Upper, UpperSteps - 1);
    const int y = FiveKindSteps > 1 && State.FiveKindScored ? 1 : 0;
    const int e = ExtraSteps > 1 && State.ExtraLeft ? 1 : 0;
    return ((std::size_t(State.Filled) * UpperSteps + upper) * FiveKindSteps + y) * ExtraSteps + e;
}

double TSolitaireTable::Future(const TSolverState& State) const
{
    if (State.Filled == (1u << FRules.Categories) - 1)
        return 0.0;
    return FFuture[IndexOf(State)];
}

double TSolitaireTable::RecordValue(const TSolverState& State, int Throw, int Category, int Score,
                                    bool FurtherFiveKind) const
{
    TSolverState next = State;
    next.Filled |= 1u << Category;
    double gained = Score;
    if (FurtherFiveKind && State.FiveKindScored)
        gained += FRules.FiveKindBonus;
    if (Category < FRules.UpperCategories && UpperSteps > 1) {
        next.Upper = std::clamp(State.Upper + Score, 0, UpperSteps - 1);
        if (State.Upper < FRules.UpperThreshold && next.Upper >= FRules.UpperThreshold)
            gained += FRules.UpperBonus;
    }
    if (Category == FRules.FiveKindCategory && Score > 0)
        next.FiveKindScored = true;
    if (Throw >= FRules.ThrowsPerTurn)
        next.ExtraLeft = false;
    return gained + Future(next);
}

bool TSolitaireTable::MayRecord(const TSolverState& State, int Category, int Roll, int Throw, int& Score) const
{
    if (State.Filled & (1u << Category))
        return false;
    Score = FRules.ScoreOf(Throw, Category, Roll);
    const int face = FRules.Joker ? FiveKindFace(Roll) : 0;
    const bool joker = face != 0 && FRules.FiveKindCategory >= 0 && (State.Filled & (1u << FRules.FiveKindCategory));
    if (!joker)
        return true;
    // The joker: the face's own row first, then any other row at its joker
    // score, and a row of the first six only when nothing else is free.
    const int own = face - 1;
    if (!(State.Filled & (1u << own)))
        return Category == own;
    if (Category < FRules.UpperCategories) {
        for (int c = FRules.UpperCategories; c < FRules.Categories; ++c)
            if (!(State.Filled & (1u << c)))
                return false;
        return true;
    }
    if (FRules.JokerScore[Category] >= 0)
        Score = FRules.JokerScore[Category];
    return true;
}

double TSolitaireTable::RecordBest(const TSolverState& State, int Throw, int Roll) const
{
    const bool fiveKind = FRules.FiveKindCategory >= 0 && FiveKindFace(Roll) != 0;
    double best = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < FRules.Categories; ++c) {
        int score = 0;
        if (MayRecord(State, c, Roll, Throw, score))
            best = std::max(best, RecordValue(State, Throw, c, score, fiveKind && c != FRules.FiveKindCategory));
    }
    return best;
}

TSolitaireTable::TRecords TSolitaireTable::RecordsFrom(const TSolverState& State) const
{
    TRecords records;
    records.Table = this;
    records.State = State;
    records.Plain = UpperSteps == 1 && FiveKindSteps == 1 && !FRules.Joker;
    if (records.Plain) {
        for (int c = 0; c < FRules.Categories; ++c) {
            if (State.Filled & (1u << c))
                continue;
            for (const int spent : {0, 1}) {
                TSolverState next = State;
                next.Filled |= 1u << c;
                next.ExtraLeft = State.ExtraLeft && spent == 0;
                records.After[spent][c] = Future(next);
            }
        }
    }
    return records;
}

double TSolitaireTable::TRecords::operator()(int Throw, int Roll) const
{
    if (!Plain)
        return Table->RecordBest(State, Throw, Roll);
    const TSolverRules& rules = Table->FRules;
    const auto& after = After[Throw >= rules.ThrowsPerTurn ? 1 : 0];
    double best = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < rules.Categories; ++c)
        if (!(State.Filled & (1u << c)))
            best = std::max(best, rules.ScoreOf(Throw, c, Roll) + after[c]);
    return best;
}

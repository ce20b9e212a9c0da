// One decision of the computer player on dice at rest: the shallow case that
// records at once (five of a kind) and the deepest one, which runs the whole
// analysis and ends in the fallback record. Each iteration puts the card
// back so that the next one decides on the same state; the reference
// benchmark measures that restore alone.
//
// Then perfect play's decision once its tables exist, which reads only: the
// most work is on a turn's first throw of a fresh card with the third throw
// left, where the two throws still to come are worked out. The rules of
// thumb on the same dice are its reference, and the tables' build is timed
// beside it.

#include "dice/Dice.h"
#include "game/Angles.h"
#include "rules/GameState.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameFlow.h"
#include "rules/Scoring.h"
#include "rules/Solver.h"
#include "rules/SolverTables.h"
#include "rules/StartUpValues.h"
#include "view3d/Camera.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Quarter turns that bring a face of a fresh die (3 up) to the top.
void TurnFaceUp(TDice& Die, int Face)
{
    constexpr double quarter = Pi / 2;
    for (int k = 1; k <= 8; ++k) {
        TVector3& c = Die.Corners[k];
        switch (Face) {
        case 1: RotateAboutX(c, quarter); break;
        case 6: RotateAboutX(c, -quarter); break;
        case 2: RotateAboutZ(c, quarter); break;
        case 5: RotateAboutZ(c, -quarter); break;
        case 4: RotateAboutX(c, 2 * quarter); break;
        default: break;
        }
    }
}

struct TDecisionScene {
    TGameState State;
    decltype(TGameInPlay::ScoreTable) Card;

    // Throw is the turn's 1st, 2nd or 3rd; a shared card has two players.
    TDecisionScene(std::array<int, DiceCount> Faces, std::array<bool, CategoryCount + 1> Free, int Throw = 2,
                   bool Professional = false)
    {
        State.Frame.ClientW = 800;
        State.Frame.ClientH = 600;
        InitStartUpValues(State);
        State.Play.ProfessionalGame = Professional;
        State.Play.PlayerCount = Professional ? 2 : 1;
        State.Play.ExtraRollLeft[2] = true;
        State.Play.CurrentPlayer = 1;
        State.Play.IsComputer[1] = true;
        State.Play.ExtraRollLeft[1] = true;
        for (int c = 1; c <= CategoryCount; ++c)
            State.Play.ScoreTable[c][1] = Free[c] ? EmptyCell : 7;
        for (int i = 1; i <= DiceCount; ++i) {
            State.Play.Dice[i] = TDice();
            State.Play.Dice[i]->Index = std::uint8_t(i);
            TurnFaceUp(*State.Play.Dice[i], Faces[i - 1]);
        }
        // After a re-throw the rules of thumb find no hold open, so they record.
        State.Play.Rerolled = Throw >= 2;
        State.Play.ThirdThrow = Throw >= 3;
        EvaluateDice(State.Play, State.Timers.DelayTimer);
        Card = State.Play.ScoreTable;
    }

    void Restore()
    {
        State.Play.ScoreTable = Card;
        State.Timers.DelayTimer.Tag = cmDecide;
    }
};

std::array<bool, CategoryCount + 1> AllFree()
{
    std::array<bool, CategoryCount + 1> free{};
    free.fill(true);
    return free;
}

void BM_DecisionFiveOfAKind(benchmark::State& Bench)
{
    TDecisionScene scene({4, 4, 4, 4, 4}, AllFree());
    for (auto _ : Bench) {
        scene.Restore();
        ComputerMove(scene.State);
        benchmark::DoNotOptimize(scene.State.Play.ScoreTable);
    }
}
BENCHMARK(BM_DecisionFiveOfAKind);

void BM_DecisionFallback(benchmark::State& Bench)
{
    // No pair, no run, a Bonus under 20: every stage is looked at.
    TDecisionScene scene({1, 2, 4, 5, 6}, AllFree());
    for (auto _ : Bench) {
        scene.Restore();
        ComputerMove(scene.State);
        benchmark::DoNotOptimize(scene.State.Play.ScoreTable);
    }
}
BENCHMARK(BM_DecisionFallback);

// Reference: the restore that every iteration above pays.
void BM_RestoreOnly(benchmark::State& Bench)
{
    TDecisionScene scene({1, 2, 4, 5, 6}, AllFree());
    for (auto _ : Bench) {
        scene.Restore();
        benchmark::DoNotOptimize(scene.State.Play.ScoreTable);
    }
}
BENCHMARK(BM_RestoreOnly);

void BM_PerfectChoice(benchmark::State& Bench, std::array<int, DiceCount> Faces, int Throw, bool Professional)
{
    const TSolverTables& tables = WaitForSolverTables();
    TDecisionScene scene(Faces, AllFree(), Throw, Professional);
    for (auto _ : Bench)
        benchmark::DoNotOptimize(RankedChoices(tables, scene.State.Play));
}
BENCHMARK_CAPTURE(BM_PerfectChoice, FirstThrowFreshCard, {1, 1, 1, 4, 6}, 1, false);
BENCHMARK_CAPTURE(BM_PerfectChoice, SecondThrowThirdLeft, {1, 1, 1, 4, 6}, 2, false);
BENCHMARK_CAPTURE(BM_PerfectChoice, ThirdThrow, {1, 1, 1, 4, 6}, 3, false);
BENCHMARK_CAPTURE(BM_PerfectChoice, SharedCardFirstThrow, {1, 1, 1, 4, 6}, 1, true);

// Reference: the rules of thumb on the same first throw.
void BM_RulesOfThumbFirstThrow(benchmark::State& Bench)
{
    TDecisionScene scene({1, 1, 1, 4, 6}, AllFree(), 1);
    for (auto _ : Bench)
        benchmark::DoNotOptimize(DecideFor(scene.State.Play));
}
BENCHMARK(BM_RulesOfThumbFirstThrow);

// The tables as the program builds them on its worker thread.
void BM_SolverTablesBuilt(benchmark::State& Bench)
{
    for (auto _ : Bench) {
        const TSolverTables tables(2);
        benchmark::DoNotOptimize(&tables);
    }
}
BENCHMARK(BM_SolverTablesBuilt)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

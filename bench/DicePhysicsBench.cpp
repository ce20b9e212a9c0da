// Dice physics: one tick of five dice in flight, and one whole throw from
// launch to rest, headless. The reference beside them copies the five dice,
// which is what the flight benchmark does before every tick to start from the
// same moment of the throw.

#include "dice/Dice.h"
#include "rules/GameState.h"
#include "rules/StartUpValues.h"
#include "rules/ThrowSimulation.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

constexpr std::uint32_t BenchSeed = 4242;
// Ticks after launch: the dice have left their start positions but are far
// from the floor, which they reach after about 70 ticks.
constexpr int TicksIntoFlight = 10;

struct TFlightScene {
    TGameState State;
    std::array<TDice, DiceCount + 1> Snapshot;   // [1..5]
    double SnapshotTime = 0.0;

    TFlightScene()
    {
        InitStartUpValues(State);
        State.Random.Seed(BenchSeed);
        SetUpAndLaunchThrow(State.Play, State.Random);
        for (int tick = 0; tick < TicksIntoFlight; ++tick)
            StepDiceTick(State.Play, State.Timers.DelayTimer);
        for (int i = 1; i <= DiceCount; ++i)
            Snapshot[i] = *State.Play.Dice[i];
        SnapshotTime = State.Play.SimTime;
    }

    void Restore()
    {
        for (int i = 1; i <= DiceCount; ++i)
            *State.Play.Dice[i] = Snapshot[i];
        State.Play.SimTime = SnapshotTime;
    }
};

void BM_CopyFiveDiceReference(benchmark::State& Bench)
{
    TFlightScene scene;
    for (auto _ : Bench) {
        scene.Restore();
        benchmark::DoNotOptimize(scene.State.Play.Dice[5]->Position);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyFiveDiceReference);

void BM_StepFiveDiceInFlight(benchmark::State& Bench)
{
    TFlightScene scene;
    for (auto _ : Bench) {
        scene.Restore();
        benchmark::DoNotOptimize(StepDiceTick(scene.State.Play, scene.State.Timers.DelayTimer));
        benchmark::ClobberMemory();
    }
    Bench.SetItemsProcessed(Bench.iterations() * DiceCount);   // die steps
}
BENCHMARK(BM_StepFiveDiceInFlight);

void BM_ThrowToRest(benchmark::State& Bench)
{
    TGameState state;
    InitStartUpValues(state);
    state.Random.Seed(BenchSeed);
    long ticks = 0;
    for (auto _ : Bench) {
        const TThrowResult result = RunThrowToRest(state);
        benchmark::DoNotOptimize(result.Values);
        ticks += result.Ticks;
    }
    Bench.SetItemsProcessed(Bench.iterations());   // throws
    Bench.counters["ticks_per_throw"] =
        benchmark::Counter(double(ticks) / double(Bench.iterations()));
}
BENCHMARK(BM_ThrowToRest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

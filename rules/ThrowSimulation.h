#pragma once

#include "rules/GameState.h"

#include <array>
#include <functional>

// Headless throws of all five dice, as the game runs them but with a clock
// that advances by a fixed tick instead of the real time. The test of many
// throws, the dicestats tool and the benchmarks share it.

// Clock units per tick: 10 ms ticks.
constexpr double FixedTickLength = TickClock;

// Far more ticks than any throw needs (a throw takes a few hundred); a throw
// that reaches it has not come to rest.
constexpr int DefaultTickLimit = 100000;

struct TThrowResult {
    bool CameToRest = false;
    bool Stopped = false;                            // still moving at the deadline, stopped by the step
    int Ticks = 0;                                   // ticks stepped, the resting one included
    double RestTime = 0.0;                           // clock of the tick in which no die moved
    std::array<int, DiceCount + 1> Values{};        // [1..5], faces up at rest
};

// Throws all five dice as a new turn does: the game's own set-up
// (SetUpThrownDice) and launch (LaunchDice).
void SetUpAndLaunchThrow(TGameInPlay& Play, TRandomSource& Random);

// One tick: the play step (StepPlay) on the game and the computer's delay
// timer, then the clock advances by TickLength. Returns whether any die is
// still moving; Stopped, when given, is set if the step stopped the dice at
// the deadline.
bool StepDiceTick(TGameInPlay& Play, TTimerSlot& DelayTimer, double TickLength = FixedTickLength,
                  bool* Stopped = nullptr);

// Called after every tick with the game as the tick left it.
using TTickObserver = std::function<void(const TGameInPlay&)>;

// A whole throw: set up, launch and tick until no die moves or TickLimit
// ticks have run.
TThrowResult RunThrowToRest(TGameState& State, double TickLength = FixedTickLength,
                            int TickLimit = DefaultTickLimit, const TTickObserver& AfterTick = {});

#pragma once

#include "rules/GameState.h"
#include "rules/PlayStep.h"

#include <array>
#include <cstdint>
#include <optional>

// The longest step the simulation clock takes in one tick, in clock units
// (100 ms). A stalled timer (a busy or sleeping machine) otherwise hands the
// physics one huge step: a die sinks deep into the floor and is flung far
// out, or ticks too far apart never let a die settle.
constexpr double MaxClockAdvance = 1.0;

// What a tick of play hands the frame: where the dice stood before the step
// (the shadows are drawn there, a tick behind their dice) and what the step
// did (sounds to play, the depth order, a stop to report).
struct TGameTick {
    std::array<TDice, DiceCount + 1> Before;
    TPlayStep Step;
};

// The logic of one game tick at host time Now (milliseconds): the refusal
// line goes once its time is up, and the dice are stepped. Once the game is
// over the results stand still: nothing is stepped and there is no tick.
std::optional<TGameTick> StepGameTick(TGameState& State, std::uint32_t Now);

// The throw's clock follows the wall clock from tick to tick (at most
// MaxClockAdvance a tick); the first tick counts half a clock unit.
void AdvanceGameClock(TGameInPlay& Play, TTimers& Timers, std::uint32_t Now);

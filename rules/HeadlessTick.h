#pragma once

struct TGameState;

// One tick of play without a window: the logic steps of the frame tick
// (each die stepped, rest detected, the dice valued) and a fixed advance of
// the simulation clock instead of the wall clock. Does nothing while the
// results are shown, like the frame tick.
void HeadlessTick(TGameState& State);

// Simulated length of one headless tick, in clock units (10 ms).
constexpr double HeadlessTickClock = 0.1;
constexpr int HeadlessTickMs = 10;

#pragma once

#include "rules/GameState.h"

// One tick of play without a window: the play step of the frame tick and a
// fixed advance of the simulation clock (TickClock) instead of the wall
// clock. Does nothing once the game is over, like the frame tick.
void HeadlessTick(TGameState& State);

// Wall-clock length of one headless tick.
constexpr int HeadlessTickMs = FrameIntervalMs;

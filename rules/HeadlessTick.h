#pragma once

#include "rules/GameState.h"

// One tick of play without a window: the play step of the frame tick (on
// the game and the computer's delay timer) and a fixed advance of the
// simulation clock (TickClock) instead of the wall clock. Does nothing once
// the game is over, like the frame tick.
void HeadlessTick(TGameInPlay& Play, TTimerSlot& DelayTimer);

// Wall-clock length of one headless tick.
constexpr int HeadlessTickMs = FrameIntervalMs;

#pragma once

#include "game/GameState.h"

#include <array>

// One tick of play, the same in the window, the headless game and the throw
// statistics: each die is stepped at the current clock, in die order; then
// DiceAtRest says whether every die has stopped, and dice at rest are valued
// (Potential). The clock is left alone: the window reads the wall clock, the
// headless game adds a fixed tick. Returns whether any die still moves.
//
// A die's step may push dice with higher numbers, so each depth key (the
// die's centre in camera space, larger is nearer) is taken right after that
// die's own step; pass Depth to have them, indexed 1..5.
//
// Small test scenes leave some die slots empty; those are skipped, and such
// a scene is never valued.
bool StepPlay(TGameState& State, std::array<double, DiceCount + 1>* Depth = nullptr);

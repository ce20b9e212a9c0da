#pragma once

#include "game/GameState.h"

#include <array>

// Clock units after a launch by which every throw has come to rest: a
// minute. The longest of a million seeded throws (dicestats 1000000) rested
// after 105 units, the median after 23, so a throw still moving at 600 is
// held up by a fault, not by its dice.
constexpr double RestDeadline = 600.0;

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
// A throw whose dice still move RestDeadline clock units after its launch
// has met a fault: the step stops them where they lie, says so once on
// standard error, and the turn goes on.
//
// Small test scenes leave some die slots empty; those are skipped, and such
// a scene is never valued.
bool StepPlay(TGameState& State, std::array<double, DiceCount + 1>* Depth = nullptr);

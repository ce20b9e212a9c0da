#pragma once

#include "rules/GameState.h"

#include <QString>
#include <array>

// Clock units after a launch by which every throw has come to rest: a
// minute. The longest of a million seeded throws (dicestats 1000000) rested
// after 105 units, the median after 23, so a throw still moving at 600 is
// held up by a fault, not by its dice.
constexpr double RestDeadline = 600.0;

// What one tick of play did, for the caller to answer: the window plays the
// sounds, draws the dice in depth order and reports a stop; the headless
// game and the throw statistics take what they need.
struct TPlayStep {
    bool AnyMoving = false;
    // Dice that touched the floor in this tick; each asks for the drop sound.
    std::array<bool, DiceCount + 1> TouchedFloor{};
    // Dice that moved before this tick and rest after it.
    std::array<bool, DiceCount + 1> CameToRest{};
    // Each die's depth key (its centre in camera space, larger is nearer),
    // taken right after its own step: a die's step may push the dice with
    // higher numbers. Indexed 1..5.
    std::array<double, DiceCount + 1> Depth{};
    // The dice were still moving at RestDeadline and were stopped where they
    // lay (see StoppedDiceNotice).
    bool StoppedAtDeadline = false;
};

// One tick of play, the same in the window, the headless game and the throw
// statistics: each die is stepped at the current clock, in die order; then
// DiceAtRest says whether every die has stopped, and dice at rest are valued
// (Potential), which also counts the computer's pause down (DelayTimer) when
// a computer plays. The depth keys are taken in Camera. The clock is left
// alone: the window reads the wall clock, the headless game adds a fixed
// tick. Nothing outside the game and its timer is asked or told anything.
//
// A throw whose dice still move RestDeadline clock units after its launch
// has met a fault: the step stops them where they lie, and the turn goes on.
//
// Small test scenes leave some die slots empty; those are skipped, and such
// a scene is never valued.
TPlayStep StepPlay(TGameInPlay& Play, TTimerSlot& DelayTimer, const TCameraView& Camera);

// The one line that tells of dice stopped at the deadline, for standard error.
QString StoppedDiceNotice(const TGameInPlay& Play);

#pragma once

#include "game/GameConstants.h"

#include <array>

struct TGameInPlay;

// What dice make in each category, [1..12] (slot 0 unused).
using TCategoryValues = std::array<int, CategoryCount + 1>;
// The value of dice showing Faces ([1..5], 0 for a die on no face) in every
// category, on a throw that is the turn's first (Rerolled false), second or
// third (ThirdThrow). The one valuation, used by the game and by the check
// of a saved game alike.
TCategoryValues CategoryValues(const std::array<int, DiceCount + 1>& Faces, bool Rerolled, bool ThirdThrow);

// Values the dice at rest in all twelve categories, once per throw, and
// then starts the computer's pause (or stops the delay timer for a human).
void EvaluateDice(TGameInPlay& Play, TTimerSlot& DelayTimer);
// Whether the current player may still record Category (1..12): their own
// cell in a classic game, the shared row in a professional one.
bool CategoryFree(const TGameInPlay& Play, int Category);
// Writes Potential[Category] into the current player's cell and total. No
// checks: the caller has applied CategoryFree (and the Bonus rule).
void RecordScore(TGameInPlay& Play, int Category);
// A human click on Category's row: records it when the rules allow and
// returns whether it did. A Bonus under 20 in a professional game is refused
// with a hint while any other category is still free.
bool HumanRecord(TGameInPlay& Play, int Category);

// A Bonus worth less than this may not be taken early in a professional game.
constexpr int ProfessionalBonusMinimum = 20;

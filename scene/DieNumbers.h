#pragma once

#include "rules/GameState.h"

#include <array>

class QPainter;

// The dice numbered 1..5 from left to right as the player sees them now:
// Order[n] is the index of the n-th die. A held die counts where it lay
// before it was set aside, so its number stays when it moves onto the rim
// and the same key puts it back. Turning the camera renumbers the dice.
std::array<int, DiceCount + 1> DiceLeftToRight(const TGameState& State);

// Whether the numbers are worth showing: keys are in use and a hold key
// would mean something for the player at the table.
bool DieNumbersShown(const TGameState& State);

// Writes each die's number just above it, in the status text colour.
void DrawDieNumbers(const TGameState& State, QPainter& Canvas);

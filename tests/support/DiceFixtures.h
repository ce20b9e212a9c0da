#pragma once

#include "rules/GameState.h"
#include "game/Vector3.h"

#include <array>

// Dice placed by hand instead of thrown: turned so that a chosen face is up
// and lying still on the floor, as if a throw had just come to rest.

using TFaces = std::array<int, DiceCount>;   // faces of dice 1..5, in die order

// Turns die Index (a fresh die when the slot is empty) so that Face is up and
// lays it on the floor at the X and Z of its start position, not moving and
// not held.
void PlaceDie(TGameState& State, int Index, int Face);
// The same at a chosen floor point (X, Z).
void PlaceDieAt(TGameState& State, int Index, int Face, double X, double Z);

// Lays every die that is not held on the given face; held dice keep theirs
// (a zero in Faces also leaves that die alone). Then runs one headless tick,
// so that the dice are found at rest and valued as in play.
void SettleDice(TGameState& State, const TFaces& Faces);

// Five fresh dice on the given faces with the turn's throw flags set, valued
// at once: Throw is 1, 2 or 3.
void ValueDice(TGameState& State, const TFaces& Faces, int Throw);

// Where a die's centre appears in the window: the point to click it.
QPoint DieScreenPoint(const TGameState& State, int Index);

#pragma once

#include "dice/Dice.h"
#include "game/RandomSource.h"
#include "game/Vector3.h"

// Where die Index (1..5) waits before a throw: 300 above the floor, the first
// in the middle and the others at the corners of a square around it, far
// enough apart that no two touch.
TVector3 StartPosition(int Index);

// A fresh die for slot Index, ready to be launched: random spin, start angles
// and velocity from Random (reseeded first, as before every die), placed at
// its start position.
TDice SetUpThrownDie(TRandomSource& Random, int Index);

// The one way a throw is set up, for the game, the headless game, the throw
// statistics and the replays alike. Every die that is not held (or every
// slot that is empty) gets a fresh die from SetUpThrownDie, in die order, so
// that the random draws come in that order too.
void SetUpThrownDice(TDiceSet& Dice, TRandomSource& Random);

// Launches the dice set up: every die that is not held is turned to its
// start angles and set moving. The throw's clock starts at 0 (the caller's).
void LaunchDice(TDiceSet& Dice);

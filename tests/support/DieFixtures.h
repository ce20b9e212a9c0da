#pragma once

#include "dice/Dice.h"

// Orientations of a die that tests need and that no single elementary turn
// gives.

// Turns the corners so that corner 1 stands straight above corner 7: the die
// stands on a corner and no face is up.
void StandOnCorner(TDice& Die);

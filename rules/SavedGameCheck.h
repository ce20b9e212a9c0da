#pragma once

#include "rules/SavedGame.h"

#include <QString>

// Whether a saved game is one the rules could have reached, read as
// untrusted input: the players and the card (only scores the valuation can
// give, totals that add up, as many turns taken as the turn order allows),
// the turn, the dice (whole, finite, at rest, in reach of the tray, held ones
// on their slots, a valuation that matches their faces) and the texts.
// Empty when it is; else the first thing found wrong.
QString SavedGameProblem(const TSavedGame& Saved);

#pragma once

#include "rules/SavedGame.h"

#include <QString>

// Whether a saved game is one the rules could have reached, read as
// untrusted input: the players and the card (only scores the valuation can
// give, totals that add up, as many turns taken as the turn order allows),
// the turn, the dice (whole, finite, at rest, in reach of the tray and not
// inside each other, held ones on their slots, clocks the throws could have
// left them, a valuation that matches their faces), the names and the
// status lines' messages.
// Empty when it is; else the first thing found wrong.
QString SavedGameProblem(const TSavedGame& Saved);

// The words a fault names a status line by, as the owner of what it holds:
// "the hint's", or "the prompt's" for the line above it.
QString StatusLineOwner(bool Prompt);

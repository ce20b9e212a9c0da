#pragma once

#include "game/Menu.h"

// The rules of the set-up screens, as plain functions of the set-up: the
// window shows what they return on its boxes and starts the game from it.

// The boxes of a player's row a click can land on.
enum class TSetupBox {
    Player,     // the player takes part
    Computer,   // the computer plays for the player
    Expert,     // and plays perfectly
};

// The set-up after a click on Box of Player (1..5). The players form the
// row 1..N: player 1 always plays, a player comes in only after the one
// before, and a player who leaves takes everyone after along. A
// professional game keeps both its players. A computer box turns on and off
// alone, whether or not its player plays; so does an expert box, which is
// there to click only while its computer box is down.
TGameSetup SetupAfterClick(const TGameSetup& Setup, TSetupBox Box, int Player);

// The set-up when Screen is shown: a set-up screen chooses the kind of game
// it starts, and the professional one brings player 2 in, who stays when
// the player turns back to a classic game. Other screens change nothing.
TGameSetup SetupForScreen(const TGameSetup& Setup, TMenuScreen Screen);

// Whether Player's box shows as down.
bool PlayerBoxDown(const TGameSetup& Setup, int Player);

// Whether Player's expert box is on the set-up screen: only beside a
// computer box that is down, since a person plays as they choose.
bool ExpertBoxShown(const TGameSetup& Setup, int Player);

// Whether the computer plays Player perfectly in the game Setup starts.
bool PlaysAsExpert(const TGameSetup& Setup, int Player);

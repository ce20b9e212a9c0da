#pragma once

#include "rules/GameState.h"
#include "game/Vector3.h"
#include "rules/ComputerPace.h"

#include <QString>
#include <array>

// Starts the game Setup says (game/Menu.h): empties the card, sets up the
// first throw and switches to play mode. The screen shown has no say.
void StartGame(TGameState& State, const TGameSetup& Setup);
// Five new dice at their start positions, none held, for a new turn.
void NewTurnThrow(TGameInPlay& Play, TRandomSource& Random);
// New dice for every die not held; the turn's second throw, or its third.
void RethrowDice(TGameInPlay& Play, TRandomSource& Random);
// Sets the dice that were set up in motion.
void LaunchThrow(TGameInPlay& Play);
// After a record: the next player's turn, or the results when the card is full.
void PassTurn(TGameState& State);
// The hint Hint, and no prompt.
void ShowHint(TGameInPlay& Play, TMessageId Hint);
// The prompt once a person's throw is launched: what the turn allows next.
void ShowThrowPrompt(TGameInPlay& Play);
// The status lines the turn shows as it stands, for a game that kept none:
// the throw's hint while a person's throw is due, else how to turn the view,
// with the prompt of the throw in a person's turn.
void ShowTurnLines(TGameInPlay& Play);
// Where die Index (1..5) sits while it is set aside: on the rim of the -Z
// wall, in the slot of its own number.
TVector3 HoldSlot(int Index);

// The game part of a click on the window, at (MouseX, MouseY).
void GameClick(TGameState& State);
// A click on die Index (1..5) alone: sets it aside or takes it back under
// the same rules as a click on the window that lands on it.
void DieClick(TGameState& State, int Index);
void RollAgainClick(TGameState& State);
void EndGameClick(TGameState& State);

#pragma once

struct TGameState;

// The delay timer fired: it switches itself off, then the computer takes its
// next step if the current player is a computer.
void DelayTimerTimer(TGameState& State);
// One step of the computer player, chosen by the delay timer's Tag: launch
// the first throw, decide on the dice at rest, or pass the turn.
void ComputerMove(TGameState& State);

// Records Category for the current player; the turn passes at once in a
// professional game and one second later in a classic one.
void ComputerRecord(TGameState& State, int Category);
// Sets dice aside by Plan (0..6) and throws the others at once.
void ComputerHold(TGameState& State, int Plan);
// Whether the turn allows another throw: always before the first re-throw;
// after it only with UseExtra and the player's third throw unused.
bool MayRethrow(const TGameState& State, bool UseExtra);

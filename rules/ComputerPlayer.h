#pragma once

#include "game/GameConstants.h"

#include <array>

struct TGameState;
struct TGameInPlay;

// What the computer player would do with the dice at rest: record a row, or
// set dice aside and throw the others again. Plain data, so that one
// decision drives the computer's own turn and answers a person who asks for
// advice; nobody keeps a second strategy.
struct TComputerDecision {
    enum class TKind { Record, Hold };
    TKind Kind = TKind::Record;
    int Category = 0;                          // the row recorded (Record)
    int Score = 0;                             // what that row gives for these dice
    int Plan = 0;                              // the hold plan, 0..6 (Hold)
    std::array<bool, DiceCount + 1> Hold{};    // [1..5] the dice the plan sets aside
    bool ReleaseOthers = false;                // the plan takes every other die back
    bool operator==(const TComputerDecision&) const = default;
};

// The computer player's decision for the game as it stands: the dice at
// rest and valued, the card, the throws left and the kind of game. Reads
// only; the dice must exist.
TComputerDecision DecideFor(const TGameInPlay& Play);
// The decision the computer takes for the current player: perfect play's
// best choice for an expert seat (TGameInPlay::IsExpert) once its tables
// exist, else DecideFor. Either way it is carried out by the same steps.
TComputerDecision ComputerDecision(const TGameInPlay& Play);
// The hold of Plan (0..6) on the dice as they lie.
TComputerDecision HoldDecision(const TGameInPlay& Play, int Plan);
// Carries Decision out as the computer's step: ComputerRecord, or the hold
// and the re-throw at once.
void CarryOutDecision(TGameState& State, const TComputerDecision& Decision);

// The delay timer fired: it switches itself off, then the computer takes its
// next step if the current player is a computer.
void DelayTimerTimer(TGameState& State);
// One step of the computer player, chosen by the delay timer's Tag: launch
// the first throw, decide on the dice at rest, or pass the turn.
void ComputerMove(TGameState& State);

// Records Category for the current player; the turn passes at once in a
// professional game and one second later in a classic one.
void ComputerRecord(TGameState& State, int Category);
// Whether the turn allows another throw: always before the first re-throw;
// after it only with UseExtra and the player's third throw unused.
bool MayRethrow(const TGameInPlay& Play, bool UseExtra);

#pragma once

struct TGameState;
struct TGameInPlay;

// Values the dice at rest in all twelve categories, once per throw, and
// then starts the computer's pause (or stops the delay timer for a human).
void EvaluateDice(TGameState& State);
// Whether the current player may still record Category (1..12): their own
// cell in a classic game, the shared row in a professional one.
bool CategoryFree(const TGameState& State, int Category);
bool CategoryFree(const TGameInPlay& Play, int Category);
// Writes Potential[Category] into the current player's cell and total. No
// checks: the caller has applied CategoryFree (and the Bonus rule).
void RecordScore(TGameState& State, int Category);
// A human click on Category's row: records it when the rules allow and
// returns whether it did. A Bonus under 20 in a professional game is refused
// with a hint while any other category is still free.
bool HumanRecord(TGameState& State, int Category);

// A Bonus worth less than this may not be taken early in a professional game.
constexpr int ProfessionalBonusMinimum = 20;

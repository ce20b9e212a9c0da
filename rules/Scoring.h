#pragma once

struct TGameState;

// Values the dice at rest in all twelve categories, once per throw.
void EvaluateDice(TGameState& State);
// Whether the current player may still record Category (1..12).
bool CategoryFree(const TGameState& State, int Category);
// Writes Potential[Category] into the current player's cell and total.
void RecordScore(TGameState& State, int Category);

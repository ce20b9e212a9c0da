#pragma once

struct TGameState;

// The delay timer fired: the computer's next step, chosen by its Tag.
void DelayTimerTimer(TGameState& State);
void ComputerMove(TGameState& State);

#pragma once

#include "game/GameConstants.h"
#include "game/Options.h"

struct TGameInPlay;

// The computer's pace. A computer player takes its steps one at a time from
// the delay timer, each a while after the last so that a person can follow
// it: a throw or the end of its turn a second on, a decision three seconds
// after the dice come to rest. Everything that starts, stops or aims the
// timer goes through here.

constexpr int ComputerThrowDelayMs = 1000;
constexpr int ComputerDecisionDelayMs = 3000;
// The Fast pace waits this fraction of each delay: a quarter second before
// a throw, three quarters before a decision.
constexpr int FastPaceDivisor = 4;

// What the delay timer's Tag asks for when it fires.
enum TComputerStep : int { cmDecide = 0, cmPassTurn = 1, cmLaunchThrow = 2 };

// Step comes its delay from now.
void ScheduleComputerStep(TTimerSlot& DelayTimer, TComputerStep Step);
// Step comes next, its delay counted from the moment the dice come to rest
// (ResumeComputerAtRest); until then the timer is off.
void ComputerStepAfterRest(TTimerSlot& DelayTimer, TComputerStep Step);
// The dice came to rest: the step that waits for them is counted down, when
// a computer plays this turn.
void ResumeComputerAtRest(TTimerSlot& DelayTimer, const TGameInPlay& Play);
// The dice move again, or the timer has fired, or the game is over: no step
// comes until one is scheduled or the dice rest again.
void PauseComputer(TTimerSlot& DelayTimer);

// The delay timer as the window runs it at Speed: the step and whether it is
// counted down are the timer's own; a Fast pace waits a quarter of its
// interval. Only the wait changes, never what the computer does next, so a
// seeded game makes the same decisions at every pace.
TTimerSlot PacedDelayTimer(const TTimerSlot& DelayTimer, TComputerSpeed Speed);

// Whether a computer's pause is being counted down now, in a game in play:
// a click or a key may then end it at once, and the step it waits for comes
// now instead of a while later.
bool ComputerPauseRunning(const TGameInPlay& Play, const TTimerSlot& DelayTimer);

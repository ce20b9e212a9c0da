#include "rules/ComputerPace.h"

namespace {

int DelayOf(TComputerStep Step) { return Step == cmDecide ? ComputerDecisionDelayMs : ComputerThrowDelayMs; }

} // namespace

void ScheduleComputerStep(TGameState& State, TComputerStep Step)
{
    ComputerStepAfterRest(State, Step);
    State.Timers.DelayTimer.Enabled = true;
}

void ComputerStepAfterRest(TGameState& State, TComputerStep Step)
{
    State.Timers.DelayTimer.Tag = Step;
    State.Timers.DelayTimer.Interval = DelayOf(Step);
}

void ResumeComputerAtRest(TGameState& State) { State.Timers.DelayTimer.Enabled = State.Play.IsComputer[State.Play.CurrentPlayer]; }

void PauseComputer(TGameState& State) { State.Timers.DelayTimer.Enabled = false; }

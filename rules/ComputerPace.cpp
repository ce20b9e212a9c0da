#include "rules/ComputerPace.h"

namespace {

int DelayOf(TComputerStep Step) { return Step == cmDecide ? ComputerDecisionDelayMs : ComputerThrowDelayMs; }

} // namespace

void ScheduleComputerStep(TGameState& State, TComputerStep Step)
{
    ComputerStepAfterRest(State, Step);
    State.DelayTimer.Enabled = true;
}

void ComputerStepAfterRest(TGameState& State, TComputerStep Step)
{
    State.DelayTimer.Tag = Step;
    State.DelayTimer.Interval = DelayOf(Step);
}

void ResumeComputerAtRest(TGameState& State) { State.DelayTimer.Enabled = State.IsComputer[State.CurrentPlayer]; }

void PauseComputer(TGameState& State) { State.DelayTimer.Enabled = false; }

#include "rules/ComputerPace.h"

#include "rules/GameInPlay.h"

namespace {

int DelayOf(TComputerStep Step) { return Step == cmDecide ? ComputerDecisionDelayMs : ComputerThrowDelayMs; }

} // namespace

void ScheduleComputerStep(TTimerSlot& DelayTimer, TComputerStep Step)
{
    ComputerStepAfterRest(DelayTimer, Step);
    DelayTimer.Enabled = true;
}

void ComputerStepAfterRest(TTimerSlot& DelayTimer, TComputerStep Step)
{
    DelayTimer.Tag = Step;
    DelayTimer.Interval = DelayOf(Step);
}

void ResumeComputerAtRest(TTimerSlot& DelayTimer, const TGameInPlay& Play)
{
    DelayTimer.Enabled = Play.IsComputer[Play.CurrentPlayer];
}

void PauseComputer(TTimerSlot& DelayTimer) { DelayTimer.Enabled = false; }

TTimerSlot PacedDelayTimer(const TTimerSlot& DelayTimer, TComputerSpeed Speed)
{
    TTimerSlot paced = DelayTimer;
    if (Speed == TComputerSpeed::Fast)
        paced.Interval = DelayTimer.Interval / FastPaceDivisor;
    return paced;
}

bool ComputerPauseRunning(const TGameInPlay& Play, const TTimerSlot& DelayTimer)
{
    return DelayTimer.Enabled && !Play.GameOver && Play.IsComputer[Play.CurrentPlayer];
}

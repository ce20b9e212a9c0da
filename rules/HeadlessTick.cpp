#include "rules/HeadlessTick.h"

#include "rules/PlayStep.h"

#include <cstdio>

void HeadlessTick(TGameState& State)
{
    if (State.Play.GameOver)
        return;
    if (StepPlay(State.Play, State.Timers.DelayTimer, CameraView(State)).StoppedAtDeadline)
        std::fprintf(stderr, "Quintor: %s\n", qPrintable(StoppedDiceNotice(State.Play)));
    State.Play.SimTime += TickClock;
}

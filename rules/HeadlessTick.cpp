#include "rules/HeadlessTick.h"

#include "rules/PlayStep.h"

void HeadlessTick(TGameState& State)
{
    if (State.GameOver)
        return;
    StepPlay(State);
    State.SimTime += TickClock;
}

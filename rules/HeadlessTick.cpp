#include "rules/HeadlessTick.h"

#include "rules/PlayStep.h"

#include <cstdio>

void HeadlessTick(TGameInPlay& Play, TTimerSlot& DelayTimer)
{
    if (Play.GameOver)
        return;
    // Nothing is drawn, so the depth keys, all the camera gives the step,
    // go unused: any camera steps the dice alike.
    if (StepPlay(Play, DelayTimer, TCameraView{}).StoppedAtDeadline)
        std::fprintf(stderr, "Quintor: %s\n", qPrintable(StoppedDiceNotice(Play)));
    Play.SimTime += TickClock;
}

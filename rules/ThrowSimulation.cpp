#include "rules/ThrowSimulation.h"

#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "rules/PlayStep.h"

void SetUpAndLaunchThrow(TGameInPlay& Play, TRandomSource& Random)
{
    // All five, as a new turn throws them.
    for (auto& die : Play.Dice)
        die.reset();
    SetUpThrownDice(Play.Dice, Random);
    Play.SimTime = 0.0;
    LaunchDice(Play.Dice);
}

bool StepDiceTick(TGameInPlay& Play, TTimerSlot& DelayTimer, double TickLength, bool* Stopped)
{
    // No picture: the depth keys, all the camera gives the step, go unused.
    const TPlayStep step = StepPlay(Play, DelayTimer, TCameraView{});
    if (Stopped)
        *Stopped = *Stopped || step.StoppedAtDeadline;
    Play.SimTime += TickLength;
    return step.AnyMoving;
}

TThrowResult RunThrowToRest(TGameState& State, double TickLength, int TickLimit,
                            const TTickObserver& AfterTick)
{
    TThrowResult result;
    SetUpAndLaunchThrow(State.Play, State.Random);
    while (result.Ticks < TickLimit) {
        const double tickTime = State.Play.SimTime;
        const bool anyMoving = StepDiceTick(State.Play, State.Timers.DelayTimer, TickLength, &result.Stopped);
        ++result.Ticks;
        if (AfterTick)
            AfterTick(State.Play);
        if (!anyMoving) {
            result.CameToRest = !result.Stopped;
            result.RestTime = tickTime;
            break;
        }
    }
    for (int i = 1; i <= DiceCount; ++i)
        result.Values[i] = State.Play.Dice[i]->Value();
    return result;
}

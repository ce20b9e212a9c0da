#include "rules/ThrowSimulation.h"

#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "rules/PlayStep.h"

void SetUpAndLaunchThrow(TGameState& State)
{
    // All five, as a new turn throws them.
    for (auto& die : State.Play.Dice)
        die.reset();
    SetUpThrownDice(State.Play.Dice, State.Random);
    State.Play.SimTime = 0.0;
    LaunchDice(State.Play.Dice);
}

bool StepDiceTick(TGameState& State, double TickLength, bool* Stopped)
{
    const TPlayStep step = StepPlay(State);
    if (Stopped)
        *Stopped = *Stopped || step.StoppedAtDeadline;
    State.Play.SimTime += TickLength;
    return step.AnyMoving;
}

TThrowResult RunThrowToRest(TGameState& State, double TickLength, int TickLimit,
                            const TTickObserver& AfterTick)
{
    TThrowResult result;
    SetUpAndLaunchThrow(State);
    while (result.Ticks < TickLimit) {
        const double tickTime = State.Play.SimTime;
        const bool anyMoving = StepDiceTick(State, TickLength, &result.Stopped);
        ++result.Ticks;
        if (AfterTick)
            AfterTick(State);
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

#include "rules/HeadlessTick.h"

#include "app/GameState.h"
#include "dice/Dice.h"
#include "rules/Scoring.h"

void HeadlessTick(TGameState& State)
{
    if (State.ResultBitmap)
        return;

    // Die i's step may push dice with higher numbers, so each die is stepped
    // in turn and its motion read right after its own step.
    bool anyMoving = false;
    for (int i = 1; i <= DiceCount; ++i) {
        State.Dice[i]->Step(State, State.SimTime);
        if (State.Dice[i]->Moving)
            anyMoving = true;
    }
    State.DiceAtRest = !anyMoving;
    if (State.DiceAtRest)
        EvaluateDice(State);

    State.SimTime += HeadlessTickClock;
}

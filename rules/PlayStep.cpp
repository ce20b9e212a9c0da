#include "rules/PlayStep.h"

#include "dice/Dice.h"
#include "rules/Scoring.h"
#include "view3d/Camera.h"

bool StepPlay(TGameState& State, std::array<double, DiceCount + 1>* Depth)
{
    bool anyMoving = false;
    bool allPresent = true;
    for (int i = 1; i <= DiceCount; ++i) {
        TDice* die = State.Dice[i].get();
        if (!die) {
            allPresent = false;
            continue;
        }
        die->Step(State, State.SimTime);
        anyMoving = anyMoving || die->Moving;
        if (Depth)
            (*Depth)[i] = ToViewSpace(CameraView(State), die->Position).Z;
    }
    State.DiceAtRest = !anyMoving;
    if (State.DiceAtRest && allPresent)
        EvaluateDice(State);
    return anyMoving;
}

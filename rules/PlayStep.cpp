#include "rules/PlayStep.h"

#include "dice/Dice.h"
#include "rules/Scoring.h"
#include "view3d/Camera.h"

#include <cstdio>

namespace {

// Dice at rest are valued once; a collision that wakes them again makes that
// value stale. The computer's decision waits on it too: it must not hold or
// record dice that move. Both are taken back, and come again when the dice
// rest anew.
void ForgetValuation(TGameState& State)
{
    State.ScoresEvaluated = false;
    State.DelayTimer.Enabled = false;
}

// The last resort when a fault keeps a die moving: every die is brought to
// rest where it is, so that the turn can go on, and the fault is told once.
void SettleDiceWhereTheyLie(TGameState& State)
{
    for (int i = 1; i <= DiceCount; ++i) {
        TDice* die = State.Dice[i].get();
        if (die && die->Moving)
            die->SettleWhereItLies(State);
    }
    std::fprintf(stderr, "Quintor: the dice were still moving %.0f s after the throw; they were stopped where they lay\n",
                 State.SimTime / 10.0);
}

} // namespace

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
    if (anyMoving && State.SimTime > RestDeadline) {
        SettleDiceWhereTheyLie(State);
        anyMoving = false;
    }
    if (anyMoving && State.ScoresEvaluated)
        ForgetValuation(State);
    State.DiceAtRest = !anyMoving;
    if (State.DiceAtRest && allPresent)
        EvaluateDice(State);
    return anyMoving;
}

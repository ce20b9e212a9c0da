#include "rules/PlayStep.h"

#include "dice/Dice.h"
#include "rules/ComputerPace.h"
#include "rules/Scoring.h"
#include "view3d/Camera.h"

#include <QCoreApplication>

namespace {

// Dice at rest are valued once; a collision that wakes them again makes that
// value stale. The computer's decision waits on it too: it must not hold or
// record dice that move. Both are taken back, and come again when the dice
// rest anew.
void ForgetValuation(TGameState& State)
{
    State.Play.ScoresEvaluated = false;
    PauseComputer(State);
}

// The last resort when a fault keeps a die moving: every die is brought to
// rest where it is, so that the turn can go on.
void SettleDiceWhereTheyLie(TGameState& State, TPlayStep& Step)
{
    for (int i = 1; i <= DiceCount; ++i) {
        std::optional<TDice>& die = State.Play.Dice[i];
        if (die && die->Moving) {
            die->SettleWhereItLies();
            Step.CameToRest[i] = true;
        }
    }
    Step.StoppedAtDeadline = true;
}

} // namespace

TPlayStep StepPlay(TGameState& State)
{
    TPlayStep step;
    bool allPresent = true;
    std::array<bool, DiceCount + 1> movedBefore{};
    for (int i = 1; i <= DiceCount; ++i)
        movedBefore[i] = State.Play.Dice[i] && State.Play.Dice[i]->Moving;
    const auto view = CameraView(State);
    for (int i = 1; i <= DiceCount; ++i) {
        std::optional<TDice>& die = State.Play.Dice[i];
        if (!die) {
            allPresent = false;
            continue;
        }
        step.TouchedFloor[i] = die->Step(State.Play.Dice, State.Play.SimTime).TouchedFloor;
        step.AnyMoving = step.AnyMoving || die->Moving;
        step.Depth[i] = ToViewSpace(view, die->Position).Z;
    }
    for (int i = 1; i <= DiceCount; ++i)
        step.CameToRest[i] = movedBefore[i] && !State.Play.Dice[i]->Moving;
    if (step.AnyMoving && State.Play.SimTime > RestDeadline) {
        SettleDiceWhereTheyLie(State, step);
        step.AnyMoving = false;
    }
    if (step.AnyMoving && State.Play.ScoresEvaluated)
        ForgetValuation(State);
    State.Play.DiceAtRest = !step.AnyMoving;
    if (State.Play.DiceAtRest && allPresent)
        EvaluateDice(State);
    return step;
}

QString StoppedDiceNotice(const TGameState& State)
{
    //: A notice on standard error; %1 is a number of seconds.
    return QCoreApplication::translate("Game", "the dice were still moving %1 s after the throw; they were stopped where they lay")
        .arg(State.Play.SimTime / 10.0, 0, 'f', 0);
}

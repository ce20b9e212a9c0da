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
void ForgetValuation(TGameInPlay& Play, TTimerSlot& DelayTimer)
{
    Play.ScoresEvaluated = false;
    PauseComputer(DelayTimer);
}

// The last resort when a fault keeps a die moving: every die is brought to
// rest where it is, so that the turn can go on.
void SettleDiceWhereTheyLie(TDiceSet& Dice, TPlayStep& Step)
{
    for (int i = 1; i <= DiceCount; ++i) {
        std::optional<TDice>& die = Dice[i];
        if (die && die->Moving) {
            die->SettleWhereItLies();
            Step.CameToRest[i] = true;
        }
    }
    Step.StoppedAtDeadline = true;
}

} // namespace

TPlayStep StepPlay(TGameInPlay& Play, TTimerSlot& DelayTimer, const TCameraView& Camera)
{
    TPlayStep step;
    bool allPresent = true;
    std::array<bool, DiceCount + 1> movedBefore{};
    for (int i = 1; i <= DiceCount; ++i)
        movedBefore[i] = Play.Dice[i] && Play.Dice[i]->Moving;
    for (int i = 1; i <= DiceCount; ++i) {
        std::optional<TDice>& die = Play.Dice[i];
        if (!die) {
            allPresent = false;
            continue;
        }
        step.TouchedFloor[i] = die->Step(Play.Dice, Play.SimTime).TouchedFloor;
        step.AnyMoving = step.AnyMoving || die->Moving;
        step.Depth[i] = ToViewSpace(Camera, die->Position).Z;
    }
    for (int i = 1; i <= DiceCount; ++i)
        step.CameToRest[i] = movedBefore[i] && !Play.Dice[i]->Moving;
    // Dice woken after the deadline (a die taken back onto another a minute
    // after the throw) are settled at once, but they may now show other
    // faces: the valuation goes before they are settled, not only while they
    // move.
    if (step.AnyMoving && Play.ScoresEvaluated)
        ForgetValuation(Play, DelayTimer);
    if (step.AnyMoving && Play.SimTime > RestDeadline) {
        SettleDiceWhereTheyLie(Play.Dice, step);
        step.AnyMoving = false;
    }
    Play.DiceAtRest = !step.AnyMoving;
    if (Play.DiceAtRest && allPresent)
        EvaluateDice(Play, DelayTimer);
    return step;
}

QString StoppedDiceNotice(const TGameInPlay& Play)
{
    //: A notice on standard error; %1 is a number of seconds.
    return QCoreApplication::translate("Game", "the dice were still moving %1 s after the throw; they were stopped where they lay")
        .arg(Play.SimTime / 10.0, 0, 'f', 0);
}

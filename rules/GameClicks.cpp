#include "dice/Dice.h"
#include "rules/GameFlow.h"
#include "rules/ResultsTable.h"
#include "rules/Scoring.h"

namespace {

bool RethrowPossible(const TGameState& State)
{
    return State.ExtraRollLeft[State.CurrentPlayer] || !State.Rerolled;
}

void ThrowClick(TGameState& State)
{
    LaunchThrow(State);
    if (!State.Rerolled)
        State.PromptText = "Click on the dice you want to hold and click \"Roll Again\" button, or record your score.";
    else if (State.ExtraRollLeft[State.CurrentPlayer])
        State.PromptText = "Record your score, or click on the dice you want to hold and click \"Roll Again\" button.";
    else
        State.PromptText = "Record your score.";
}

// Every die under the point changes sides, not only the topmost one.
void HoldClick(TGameState& State)
{
    if (!RethrowPossible(State) || !State.DiceAtRest)
        return;
    for (int i = 1; i <= DiceCount; ++i) {
        TDice& die = *State.Dice[i];
        if (!die.HitTest(State, State.MouseX, State.MouseY))
            continue;
        if (die.Held) {
            // Back to where it lay before it was set aside.
            die.SetPosition(die.PrevPosition);
            --State.HeldCount;
            die.Held = false;
        } else {
            die.SetPosition(HoldSlot(State, i));
            ++State.HeldCount;
            die.Held = true;
        }
    }
}

} // namespace

void GameClick(TGameState& State)
{
    if (State.ScrTimer.Enabled)
        return;
    if (State.IsComputer[State.CurrentPlayer] && !State.GameOver)
        return;

    if (State.GameOver) {
        State.MenuScreen = msMain;
        State.GameTimer.Enabled = false;
        State.ScrTimer.Enabled = true;
        State.GameOver = false;
        State.ResultBitmap.reset();
        return;
    }

    if (State.ThrowPending) {
        ThrowClick(State);
        return;
    }

    // A sheet taller than the twelve rows can report the totals row or below;
    // there is nothing to record there, so it counts as no category.
    const int category = State.HoverCategory <= CategoryCount ? State.HoverCategory : 0;
    if (category != 0 && State.ScoresEvaluated) {
        if (HumanRecord(State, category))
            PassTurn(State);
        return;
    }

    HoldClick(State);
}

void RollAgainClick(TGameState& State)
{
    if (State.IsComputer[State.CurrentPlayer])
        return;
    if (!RethrowPossible(State) || !State.DiceAtRest)
        return;
    // All five dice are never thrown again, and none held means no choice made.
    if (State.HeldCount == 0 || State.HeldCount >= DiceCount)
        return;
    RethrowDice(State);
}

void EndGameClick(TGameState& State) { ShowResults(State); }

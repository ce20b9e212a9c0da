#include "dice/Dice.h"
#include "rules/GameFlow.h"
#include "rules/Refusal.h"
#include "rules/ResultsTable.h"
#include "rules/Scoring.h"
#include "rules/ThrowStage.h"

namespace {

void ThrowClick(TGameState& State)
{
    LaunchThrow(State.Play);
    ShowThrowPrompt(State.Play);
}

// Sets die Index aside on its slot of the rim, or takes a held one back.
void ToggleHold(TGameState& State, int Index)
{
    TDice& die = *State.Play.Dice[Index];
    if (die.Held) {
        // Back to where it lay before it was set aside.
        die.SetPosition(die.PrevPosition);
        --State.Play.HeldCount;
        die.Held = false;
    } else {
        die.SetPosition(HoldSlot(Index));
        ++State.Play.HeldCount;
        die.Held = true;
    }
}

// Whether dice may change sides now; if not, says why.
bool HoldAllowed(TGameState& State)
{
    if (!RethrowLeft(State.Play)) {
        Refuse(State.Input, TRefusal::NoThrowsLeft, State.Host->TickCount());
        return false;
    }
    if (!State.Play.DiceAtRest) {
        Refuse(State.Input, TRefusal::DiceRolling, State.Host->TickCount());
        return false;
    }
    return true;
}

// Every die under the point changes sides, not only the topmost one. A click
// beside every die is no hold at all, so only one on a die is refused.
void HoldClick(TGameState& State)
{
    std::array<bool, DiceCount + 1> hit{};
    bool anyHit = false;
    for (int i = 1; i <= DiceCount; ++i)
        anyHit |= hit[i] = State.Play.Dice[i]->HitTest(SceneView(State), State.Input.MouseX, State.Input.MouseY);
    if (!anyHit || !HoldAllowed(State))
        return;
    for (int i = 1; i <= DiceCount; ++i)
        if (hit[i])
            ToggleHold(State, i);
}

// A click during play that the current player may make at all: not one
// during the computer's turn, none before a throw is launched.
bool PlayerMayClick(TGameState& State)
{
    if (State.Timers.ScrTimer.Enabled || State.Play.GameOver)
        return false;
    if (State.Play.IsComputer[State.Play.CurrentPlayer]) {
        Refuse(State.Input, TRefusal::ComputerTurn, State.Host->TickCount());
        return false;
    }
    return true;
}

} // namespace

void GameClick(TGameState& State)
{
    if (State.Timers.ScrTimer.Enabled)
        return;
    if (State.Play.IsComputer[State.Play.CurrentPlayer] && !State.Play.GameOver) {
        Refuse(State.Input, TRefusal::ComputerTurn, State.Host->TickCount());
        return;
    }

    if (State.Play.GameOver) {
        State.Menu.MenuScreen = msMain;
        State.Timers.GameTimer.Enabled = false;
        State.Timers.ScrTimer.Enabled = true;
        State.Play.GameOver = false;
        State.Frame.ResultBitmap.reset();
        return;
    }

    if (State.Play.ThrowPending) {
        ThrowClick(State);
        return;
    }

    // A sheet taller than the twelve rows can report the totals row or below;
    // there is nothing to record there, so it counts as no category.
    const int category = State.Input.HoverCategory <= CategoryCount ? State.Input.HoverCategory : 0;
    if (category != 0 && State.Play.ScoresEvaluated) {
        if (HumanRecord(State.Play, category))
            PassTurn(State);
        else
            Refuse(State.Input, CategoryFree(State.Play, category) ? TRefusal::BonusTooEarly : TRefusal::RowFilled,
                   State.Host->TickCount());
        return;
    }

    HoldClick(State);
}

void DieClick(TGameState& State, int Index)
{
    if (!PlayerMayClick(State))
        return;
    if (State.Play.ThrowPending) {
        Refuse(State.Input, TRefusal::ThrowFirstHold, State.Host->TickCount());
        return;
    }
    if (HoldAllowed(State))
        ToggleHold(State, Index);
}

void RollAgainClick(TGameState& State)
{
    if (State.Play.IsComputer[State.Play.CurrentPlayer]) {
        Refuse(State.Input, TRefusal::ComputerTurn, State.Host->TickCount());
        return;
    }
    if (!RethrowLeft(State.Play)) {
        Refuse(State.Input, TRefusal::NoThrowsLeft, State.Host->TickCount());
        return;
    }
    if (!State.Play.DiceAtRest) {
        Refuse(State.Input, TRefusal::DiceRolling, State.Host->TickCount());
        return;
    }
    // All five dice are never thrown again, and none held means no choice made.
    if (State.Play.HeldCount == 0 || State.Play.HeldCount >= DiceCount) {
        Refuse(State.Input, State.Play.HeldCount == 0 ? TRefusal::HoldSomeDice : TRefusal::KeepADie, State.Host->TickCount());
        return;
    }
    RethrowDice(State.Play, State.Random);
}

void EndGameClick(TGameState& State) { ShowResults(State); }

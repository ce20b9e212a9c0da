#include "rules/GameFlow.h"

#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "rules/PlayerSetup.h"
#include "rules/GameReview.h"
#include "rules/ResultsTable.h"

namespace {

bool AnyEmptyCell(const TGameState& State, int Player)
{
    for (int c = 1; c <= CategoryCount; ++c)
        if (State.Play.ScoreTable[c][Player] == EmptyCell)
            return true;
    return false;
}

bool AnySharedRowEmpty(const TGameState& State)
{
    for (int c = 1; c <= CategoryCount; ++c)
        if (State.Play.ScoreTable[c][1] == EmptyCell && State.Play.ScoreTable[c][2] == EmptyCell)
            return true;
    return false;
}

} // namespace

void ShowHint(TGameInPlay& Play, TMessageId Hint)
{
    Play.Hint = {Hint};
    Play.Prompt = {};
}

void ShowThrowPrompt(TGameInPlay& Play)
{
    if (!Play.Rerolled)
        Play.Prompt = {TMessageId::FirstThrowPrompt};
    else if (Play.ExtraRollLeft[Play.CurrentPlayer])
        Play.Prompt = {TMessageId::RethrowPrompt};
    else
        Play.Prompt = {TMessageId::RecordPrompt};
}

void ShowTurnLines(TGameInPlay& Play)
{
    const bool person = !Play.IsComputer[Play.CurrentPlayer];
    if (person && Play.ThrowPending) {
        ShowHint(Play, TMessageId::ThrowHint);
        return;
    }
    // In a computer's turn a person only watches: how to turn the view is
    // the line for all of it.
    ShowHint(Play, TMessageId::RollingHint);
    if (person)
        ShowThrowPrompt(Play);
}

TVector3 HoldSlot(int Index)
{
    return MakeVector(TrayMinX - WallThickness / 2.0 + 4.0 * DieHalfSize * Index,
                      double(FloorLevel + WallHeight + DieHalfSize),
                      TrayMinZ - WallThickness / 2.0);
}

void StartGame(TGameState& State, const TGameSetup& Setup)
{
    State.Play.ProfessionalGame = Setup.Professional;
    State.Play.PlayerCount = std::uint8_t(State.Play.ProfessionalGame ? 2 : Setup.HighestPlayerDown);

    State.Menu.MenuScreen = msMain;

    State.Play.CurrentPlayer = 1;

    for (int p = 1; p <= MaxPlayers; ++p) {
        State.Play.IsComputer[p] = Setup.AutoDown[p];
        State.Play.IsExpert[p] = PlaysAsExpert(Setup, p);
        State.Play.PlayerNames[p] = Setup.Names[p];
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        for (int c = 1; c <= CategoryCount; ++c)
            State.Play.ScoreTable[c][p] = EmptyCell;
        State.Play.Totals()[p] = 0;
        State.Play.ExtraRollLeft[p] = true;
    }
    State.Play.AdviceCount = 0;
    State.Play.Review.clear();
    State.Play.LastRecord = {};

    State.Play.EndGameVisible = true;
    State.Play.RollAgainVisible = true;

    NewTurnThrow(State.Play, State.Random);

    State.Timers.GameTimer.Enabled = true;
    State.Timers.ScrTimer.Enabled = false;

    if (State.Play.IsComputer[1])
        ScheduleComputerStep(State.Timers.DelayTimer, cmLaunchThrow);
}

void NewTurnThrow(TGameInPlay& Play, TRandomSource& Random)
{
    // A new turn throws all five: no die of the last turn stays aside.
    for (auto& die : Play.Dice)
        die.reset();
    SetUpThrownDice(Play.Dice, Random);

    Play.HeldCount = 0;
    Play.ThrowPending = true;
    Play.NoDiceYet = false;
    Play.Rerolled = false;
    Play.ThirdThrow = false;
    Play.ScoresEvaluated = false;
    Play.DiceAtRest = false;

    if (!Play.IsComputer[Play.CurrentPlayer])
        ShowHint(Play, TMessageId::ThrowHint);
}

void RethrowDice(TGameInPlay& Play, TRandomSource& Random)
{
    ReviewRethrow(Play);   // the dice set aside are the decision
    SetUpThrownDice(Play.Dice, Random);

    Play.ThrowPending = true;
    if (Play.Rerolled) {
        // A second re-throw in one turn is the player's once-per-game third throw.
        Play.ExtraRollLeft[Play.CurrentPlayer] = false;
        Play.ThirdThrow = true;
    }
    Play.Rerolled = true;
    Play.DiceAtRest = false;
    Play.ScoresEvaluated = false;

    ShowHint(Play, TMessageId::ThrowHint);
}

void LaunchThrow(TGameInPlay& Play)
{
    Play.SimTime = 0.0;
    LaunchDice(Play.Dice);
    Play.ThrowPending = false;
    Play.ScoresEvaluated = false;
    ShowHint(Play, TMessageId::RollingHint);
}

void PassTurn(TGameState& State)
{
    // The row under the mouse or the keys' light was chosen for these dice:
    // the next turn starts with none, so that no preview of dice not yet
    // thrown shows and a click or Enter after the next throw records only a
    // row chosen for those dice.
    State.Input.HoverCategory = 0;

    // Every turn fills one cell and players go in order, so the card is full
    // exactly when the last player in turn order finds nothing left.
    bool Continue = true;
    if (State.Play.CurrentPlayer == State.Play.PlayerCount)
        Continue = State.Play.ProfessionalGame ? AnySharedRowEmpty(State) : AnyEmptyCell(State, State.Play.CurrentPlayer);

    State.Play.CurrentPlayer = std::uint8_t(State.Play.CurrentPlayer + 1);
    if (State.Play.CurrentPlayer > State.Play.PlayerCount)
        State.Play.CurrentPlayer = 1;

    if (Continue) {
        NewTurnThrow(State.Play, State.Random);
        if (State.Play.IsComputer[State.Play.CurrentPlayer])
            ScheduleComputerStep(State.Timers.DelayTimer, cmLaunchThrow);
    } else {
        ShowResults(State);
    }
}

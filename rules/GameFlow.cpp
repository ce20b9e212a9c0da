#include "rules/GameFlow.h"

#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "rules/ResultsTable.h"

namespace {

const char* const ThrowHint = "Click on the screen to throw.";
const char* const RollingHint = "Drag mouse to rotate screen, hold down Ctrl button to scale.";

bool AnyEmptyCell(const TGameState& State, int Player)
{
    for (int c = 1; c <= CategoryCount; ++c)
        if (State.ScoreTable[c][Player] == EmptyCell)
            return true;
    return false;
}

bool AnySharedRowEmpty(const TGameState& State)
{
    for (int c = 1; c <= CategoryCount; ++c)
        if (State.ScoreTable[c][1] == EmptyCell && State.ScoreTable[c][2] == EmptyCell)
            return true;
    return false;
}

} // namespace

void ShowHint(TGameState& State, const QString& Text)
{
    State.HintText = Text;
    State.PromptText.clear();
}

TVector3 HoldSlot(const TGameState& State, int Index)
{
    return MakeVector(TrayMinX - WallThickness / 2.0 + 4.0 * DieHalfSize * Index,
                      double(FloorLevel + WallHeight + DieHalfSize),
                      TrayMinZ - WallThickness / 2.0);
}

void StartGame(TGameState& State, const TGameSetup& Setup)
{
    State.ProfessionalGame = (State.MenuScreen == msProfessionalSetup);
    State.PlayerCount = std::uint8_t(State.ProfessionalGame ? 2 : Setup.HighestPlayerDown);

    State.MenuScreen = msMain;

    State.CurrentPlayer = 1;
    // The main menu's items must not be hit while the tray is shown.
    State.ClassicShown = false;
    State.ProfessionalShown = false;
    State.OptionsShown = false;
    State.HelpShown = false;
    State.AboutShown = false;
    State.ExitShown = false;

    for (int p = 1; p <= MaxPlayers; ++p) {
        State.IsComputer[p] = Setup.AutoDown[p];
        State.PlayerNames[p] = Setup.Names[p];
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        for (int c = 1; c <= CategoryCount; ++c)
            State.ScoreTable[c][p] = EmptyCell;
        State.Totals()[p] = 0;
        State.ExtraRollLeft[p] = true;
    }

    State.EndGameVisible = true;
    State.RollAgainVisible = true;

    NewTurnThrow(State);

    State.GameTimer.Enabled = true;
    State.ScrTimer.Enabled = false;

    if (State.IsComputer[1])
        ScheduleComputerStep(State, cmLaunchThrow);
}

void NewTurnThrow(TGameState& State)
{
    // A new turn throws all five: no die of the last turn stays aside.
    for (auto& die : State.Dice)
        die.reset();
    SetUpThrownDice(State.Dice, State.Random);

    State.HeldCount = 0;
    State.ThrowPending = true;
    State.NoDiceYet = false;
    State.Rerolled = false;
    State.ThirdThrow = false;
    State.ScoresEvaluated = false;
    State.DiceAtRest = false;

    if (!State.IsComputer[State.CurrentPlayer])
        ShowHint(State, ThrowHint);
}

void RethrowDice(TGameState& State)
{
    SetUpThrownDice(State.Dice, State.Random);

    State.ThrowPending = true;
    if (State.Rerolled) {
        // A second re-throw in one turn is the player's once-per-game third throw.
        State.ExtraRollLeft[State.CurrentPlayer] = false;
        State.ThirdThrow = true;
    }
    State.Rerolled = true;
    State.DiceAtRest = false;
    State.ScoresEvaluated = false;

    ShowHint(State, ThrowHint);
}

void LaunchThrow(TGameState& State)
{
    State.SimTime = 0.0;
    LaunchDice(State.Dice);
    State.ThrowPending = false;
    State.ScoresEvaluated = false;
    ShowHint(State, RollingHint);
}

void PassTurn(TGameState& State)
{
    // Every turn fills one cell and players go in order, so the card is full
    // exactly when the last player in turn order finds nothing left.
    bool Continue = true;
    if (State.CurrentPlayer == State.PlayerCount)
        Continue = State.ProfessionalGame ? AnySharedRowEmpty(State) : AnyEmptyCell(State, State.CurrentPlayer);

    State.CurrentPlayer = std::uint8_t(State.CurrentPlayer + 1);
    if (State.CurrentPlayer > State.PlayerCount)
        State.CurrentPlayer = 1;

    if (Continue) {
        NewTurnThrow(State);
        if (State.IsComputer[State.CurrentPlayer])
            ScheduleComputerStep(State, cmLaunchThrow);
    } else {
        ShowResults(State);
    }
}

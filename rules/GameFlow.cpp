#include "rules/GameFlow.h"

#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "rules/ResultsTable.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* Text) { return QCoreApplication::translate("Game", Text); }

//: Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.
const char* const ThrowHint = QT_TRANSLATE_NOOP("Game", "Click on the screen to throw.");
//: Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.
const char* const RollingHint = QT_TRANSLATE_NOOP("Game", "Drag mouse to rotate screen, hold down Ctrl button to scale.");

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

void ShowHint(TGameState& State, const QString& Text)
{
    State.Play.HintText = Text;
    State.Play.PromptText.clear();
}

TVector3 HoldSlot(const TGameState& State, int Index)
{
    return MakeVector(TrayMinX - WallThickness / 2.0 + 4.0 * DieHalfSize * Index,
                      double(FloorLevel + WallHeight + DieHalfSize),
                      TrayMinZ - WallThickness / 2.0);
}

void StartGame(TGameState& State, const TGameSetup& Setup)
{
    State.Play.ProfessionalGame = (State.Menu.MenuScreen == msProfessionalSetup);
    State.Play.PlayerCount = std::uint8_t(State.Play.ProfessionalGame ? 2 : Setup.HighestPlayerDown);

    State.Menu.MenuScreen = msMain;

    State.Play.CurrentPlayer = 1;
    // The main menu's items must not be hit while the tray is shown.
    State.Menu.ClassicShown = false;
    State.Menu.ProfessionalShown = false;
    State.Menu.OptionsShown = false;
    State.Menu.HelpShown = false;
    State.Menu.AboutShown = false;
    State.Menu.ExitShown = false;
    State.Menu.ContinueShown = false;

    for (int p = 1; p <= MaxPlayers; ++p) {
        State.Play.IsComputer[p] = Setup.AutoDown[p];
        State.Play.PlayerNames[p] = Setup.Names[p];
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        for (int c = 1; c <= CategoryCount; ++c)
            State.Play.ScoreTable[c][p] = EmptyCell;
        State.Play.Totals()[p] = 0;
        State.Play.ExtraRollLeft[p] = true;
    }
    State.Play.AdviceCount = 0;

    State.Play.EndGameVisible = true;
    State.Play.RollAgainVisible = true;

    NewTurnThrow(State);

    State.Timers.GameTimer.Enabled = true;
    State.Timers.ScrTimer.Enabled = false;

    if (State.Play.IsComputer[1])
        ScheduleComputerStep(State, cmLaunchThrow);
}

void NewTurnThrow(TGameState& State)
{
    // A new turn throws all five: no die of the last turn stays aside.
    for (auto& die : State.Play.Dice)
        die.reset();
    SetUpThrownDice(State.Play.Dice, State.Random);

    State.Play.HeldCount = 0;
    State.Play.ThrowPending = true;
    State.Play.NoDiceYet = false;
    State.Play.Rerolled = false;
    State.Play.ThirdThrow = false;
    State.Play.ScoresEvaluated = false;
    State.Play.DiceAtRest = false;

    if (!State.Play.IsComputer[State.Play.CurrentPlayer])
        ShowHint(State, Tr(ThrowHint));
}

void RethrowDice(TGameState& State)
{
    SetUpThrownDice(State.Play.Dice, State.Random);

    State.Play.ThrowPending = true;
    if (State.Play.Rerolled) {
        // A second re-throw in one turn is the player's once-per-game third throw.
        State.Play.ExtraRollLeft[State.Play.CurrentPlayer] = false;
        State.Play.ThirdThrow = true;
    }
    State.Play.Rerolled = true;
    State.Play.DiceAtRest = false;
    State.Play.ScoresEvaluated = false;

    ShowHint(State, Tr(ThrowHint));
}

void LaunchThrow(TGameState& State)
{
    State.Play.SimTime = 0.0;
    LaunchDice(State.Play.Dice);
    State.Play.ThrowPending = false;
    State.Play.ScoresEvaluated = false;
    ShowHint(State, Tr(RollingHint));
}

void PassTurn(TGameState& State)
{
    // Every turn fills one cell and players go in order, so the card is full
    // exactly when the last player in turn order finds nothing left.
    bool Continue = true;
    if (State.Play.CurrentPlayer == State.Play.PlayerCount)
        Continue = State.Play.ProfessionalGame ? AnySharedRowEmpty(State) : AnyEmptyCell(State, State.Play.CurrentPlayer);

    State.Play.CurrentPlayer = std::uint8_t(State.Play.CurrentPlayer + 1);
    if (State.Play.CurrentPlayer > State.Play.PlayerCount)
        State.Play.CurrentPlayer = 1;

    if (Continue) {
        NewTurnThrow(State);
        if (State.Play.IsComputer[State.Play.CurrentPlayer])
            ScheduleComputerStep(State, cmLaunchThrow);
    } else {
        ShowResults(State);
    }
}

#include "rules/ResultsTable.h"

#include "rules/GameState.h"
#include "rules/ComputerPace.h"
#include "rules/Records.h"

void ShowResults(TGameState& State)
{
    State.Play.EndGameVisible = false;
    State.Play.RollAgainVisible = false;
    // Once the results are up, a computer step still pending would record,
    // pass the turn or end the game again.
    PauseComputer(State.Timers.DelayTimer);
    State.Play.GameOver = true;
    // The window stores the game in the records and says what it made of it.
    State.Records.FinishedGame = FinishedGameOf(State.Play);
    State.Records.ResultsLine.clear();
    State.Records.CostliestPage = 0;
    // The frame draws the table afresh from the final card.
    State.Frame.ResultBitmap.reset();
}
